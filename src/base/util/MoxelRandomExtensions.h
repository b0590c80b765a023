#pragma once
// Kept as a home for extension draws on the global source; it has none yet.

namespace Tavrel::Base::MoxelRandomExtensions {}
