#pragma once

// The fixed texts of this product.
namespace platform {

inline constexpr const char* kProgramTitle = "Calvero";
inline constexpr const char* kSeriesLine = "Wrenfold Series";
inline constexpr const char* kReleaseLabel = "Release 5.0";

} // namespace platform
