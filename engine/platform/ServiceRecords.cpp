/*
 * Holds one process-wide switch, initially on, for other services to query.
 */
#include "engine/platform/ServiceRecords.h"

namespace engine {

namespace {
bool g_keep = true;
}

void keepServiceRecords(bool keep) { g_keep = keep; }

bool serviceRecordsKept() { return g_keep; }

}  // namespace engine
