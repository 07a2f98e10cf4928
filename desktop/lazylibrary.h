// A shared library loaded when the program first needs it rather than when it starts, and its
// functions typed from the library's own header.
#pragma once

#include <type_traits>

#include <dlfcn.h>

namespace zelk {

class LazyLibrary
{
public:
    // The library is never unloaded: GLib's types, for one, cannot be unregistered.
    explicit LazyLibrary(const char *soname)
        : handle_(dlopen(soname, RTLD_LAZY | RTLD_LOCAL))
    { }

    // Points `function`, declared as decltype(&name) with the library's header, at the
    // library's `name`; false when the library or the function is missing.
    template<typename Function>
    bool resolve(Function &function, const char *name) const
    {
        static_assert(std::is_function_v<std::remove_pointer_t<Function>>);
        function = handle_ ? reinterpret_cast<Function>(dlsym(handle_, name)) : nullptr;
        return function != nullptr;
    }

private:
    void *handle_;
};

} // namespace zelk
