#include "core/lifetime.h"

#include "core/type_name.h"

DeadHandleError::DeadHandleError(const std::type_info& target)
    : std::logic_error("use of a missing or destroyed " + TypeName(target)) {}
