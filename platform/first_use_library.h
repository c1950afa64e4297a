#pragma once
// Libraries the program needs only for some windows (charts, printing) are loaded the first
// time they are asked for, so that start-up does not load and relocate what it never uses.
#include <QString>

namespace platform {

// The entry function `entry` of the shared library `fileName`: the one already in the
// process if a program linked it, else the file beside the executable, else the one in the
// build's program folder. nullptr, after a message naming the file, when none can be loaded.
void *loadLibraryEntry(const QString &fileName, const char *entry);

// The interface the library's entry returns, loaded on the first call and kept; nullptr
// when the library cannot be loaded (told once).
template <class Interface> Interface *firstUseInterface(const QString &fileName, const char *entry)
{
    static Interface *const loaded = [&]() -> Interface * {
        void *function = loadLibraryEntry(fileName, entry);
        return function ? reinterpret_cast<Interface *(*)()>(function)() : nullptr;
    }();
    return loaded;
}

} // namespace platform
