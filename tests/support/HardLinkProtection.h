#pragma once

#include "platform/TrustedPath.h"

#include <optional>

namespace testing_support {

// The system's protection of hard links as a test sets it, until the end of the scope; the
// machine's own setting is never touched.
struct HardLinkProtection {
    explicit HardLinkProtection(bool on) { platform::setHardLinksProtected(on); }
    ~HardLinkProtection() { platform::setHardLinksProtected(std::nullopt); }
    HardLinkProtection(const HardLinkProtection&) = delete;
    HardLinkProtection& operator=(const HardLinkProtection&) = delete;
};

} // namespace testing_support
