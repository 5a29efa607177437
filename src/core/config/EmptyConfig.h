#pragma once

#include "core/Vorn.h"
#include "engine/base/Record.h"

// The smallest record and the smallest asset, to copy when starting a new one.
namespace Vorn {

struct Empty {
    int emptyData = 0;

    void Describe(Fields& fields) { FIELDS(fields, emptyData); }
};

struct EmptyConfig {
    int configData = 0;

    void Describe(Fields& fields) { FIELDS(fields, configData); }
};

} // namespace Vorn
