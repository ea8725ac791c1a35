#pragma once
#include <cstdint>

#include "engine/actions/Action.h"

// An instant interval action that sets its target's tag; put behind a delay in a sequence to debounce taps.
class TagChange : public engine::ActionInterval {
public:
    // A new action that will set the tag, autoreleased.
    static TagChange* create(const uint32_t& tag);

    // Stores the tag; sets no duration (so the action takes no time).
    virtual bool init(uint32_t tag);
    // Kept for symmetry with the image swap; a tag action has no file.
    virtual const char* getFileName() const { return ""; }

    // Starts on the target and sets its tag.
    void startWithTarget(engine::Node* target) override;
    TagChange* clone() const override;

private:
    uint32_t tagToSet = 0;
};
