// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pelorin {

// One plane of the record as the practice round learns from it.
struct RecordedPlane {
    std::string question;
    std::int64_t launchedAtMs = 0; // since 1970 UTC
    std::optional<std::int32_t> answerMs;
    int wrongKeys = 0;
    bool crashed = false;
};

} // namespace pelorin
