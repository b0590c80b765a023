#pragma once
// HTTPS over libcurl's multi interface, polled once a frame. Only https is
// allowed, redirects included; peers and host names are verified.

#include <memory>

#include "engine/web/Transport.h"

namespace engine::web {

std::unique_ptr<Transport> MakeHttpsTransport();

}  // namespace engine::web
