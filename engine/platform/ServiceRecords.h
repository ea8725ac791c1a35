#pragma once

namespace engine {

// Whether the platform services keep their records of what they did (sounds, store writes, files written, message
// boxes, particle systems made) for a test to read back. On by default; a run nobody reads back (the host) turns it off so that a long
// session does not grow, and the services' observers still hear every event.
void keepServiceRecords(bool keep);
bool serviceRecordsKept();

}  // namespace engine
