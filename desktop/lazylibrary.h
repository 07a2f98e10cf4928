// Functions of a shared library loaded when the program first needs them rather than when it
// starts, typed from the library's own header.
#pragma once

#include <QtCore/QLibrary>

#include <type_traits>

namespace zelk {

// Points `function`, declared as decltype(&name) with the library's header, at the library's
// `name`, loading the library first; false when the library or the function is missing. The
// library stays loaded when `library` goes: GLib's types, for one, cannot be unregistered.
template<typename Function>
bool resolve(QLibrary &library, Function &function, const char *name)
{
    static_assert(std::is_function_v<std::remove_pointer_t<Function>>);
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

} // namespace zelk
