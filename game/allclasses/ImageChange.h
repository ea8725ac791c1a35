#pragma once
#include <string>

#include "engine/actions/Action.h"

// Swaps a sprite's picture at the end of its own duration, through a one-frame animation run beside it.
class ImageChange : public engine::ActionInterval {
public:
    // A swap to the file after duration seconds (0 is taken as the smallest positive time), autoreleased.
    static ImageChange* create(const std::string& file, float duration);
    // A swap with no wait.
    static ImageChange* create(const std::string& file);

    // The file name the swap shows.
    virtual const std::string& getFileName() const { return fileName; }
    virtual bool init(const std::string& file, float duration);
    virtual bool init(const std::string& file);
    ImageChange* clone() const override;

    // Schedules the swap on the target as a separate action (delay, then the frame).
    void startWithTarget(engine::Node* target) override;
    void stop() override;
    // The swap happens in the separate action; this one only waits out its time.
    void update(float t) override {}

private:
    std::string fileName;
};
