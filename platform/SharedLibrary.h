// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <dlfcn.h>
#include <optional>

// A library of the system opened at run time, kept open for the rest of the run, and the functions looked up in
// it. complete() tells whether it opened and had every function asked for.
class SharedLibrary
{
public:
    explicit SharedLibrary(const char *name)
        : m_library(dlopen(name, RTLD_NOW | RTLD_LOCAL))
        , m_complete(m_library != nullptr)
    { }

    template <typename Function> void lookUp(const char *name, Function &function)
    {
        function = m_library != nullptr ? reinterpret_cast<Function>(dlsym(m_library, name)) : nullptr;
        m_complete = m_complete && function != nullptr;
    }
    bool complete() const { return m_complete; }

private:
    void *m_library;
    bool m_complete;
};

// The table of functions that lookUpFunctions fills from a SharedLibrary, made at the first call and kept for the
// rest of the run; null when the library lacks one of them.
template <typename Table, std::optional<Table> (*lookUpFunctions)()> const Table *lookedUpOnce()
{
    static const std::optional<Table> table = lookUpFunctions();
    return table ? &*table : nullptr;
}
