#include "services/sdk/ScreenMetrics.h"

namespace sdk {

int ScreenMetrics::WidthPx() { return 1080; }
int ScreenMetrics::HeightPx() { return 1920; }

}  // namespace sdk
