// The `$` forms of sources: values by name, sums and shades of a colour.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace baker {

using Scope = std::map<std::string, std::string, std::less<>>;

/// Replaces `$name`, `${name}`, `$(sum)`, `$lighten(colour amount)`, `$darken(colour amount)`, `$mix(from to amount)`
/// and `$$`. Any other `$` stays. Throws at an unknown name or a malformed form.
std::string Substitute(std::string_view text, const Scope& scope);

}  // namespace baker
