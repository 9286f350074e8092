#pragma once

#include <cstddef>
#include <span>
#include <string_view>

/** The bytes of a file that is built into the plug-in; empty if there is no such file.

    A resource is named after its file, with an underscore for each dot or dash: "logo_png".
*/
std::span<const std::byte> findResource (std::string_view identifier);
