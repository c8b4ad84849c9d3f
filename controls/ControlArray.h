// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <algorithm>
#include <cassert>
#include <functional>
#include <vector>

// A control array: element 0 exists with the window; load(i) creates element i as a hidden copy of element 0's
// current properties and unload(i) destroys it again. Clicks on any element reach onClick with its index.
// The window owns the elements (they are its children), so the array itself deletes only what it unloads.
template <typename Control> class ControlArray
{
public:
    explicit ControlArray(QWidget *window)
        : m_window(window)
        , m_elements { new Control(window) }
    {
        connectClick(0);
    }
    ControlArray(const ControlArray &) = delete;
    ControlArray &operator=(const ControlArray &) = delete;

    Control &operator()(int index) const { return at(index); }
    Control &at(int index) const
    {
        assert(exists(index));
        return *m_elements[size_t(index)];
    }
    bool exists(int index) const
    {
        return index >= 0 && size_t(index) < m_elements.size() && m_elements[size_t(index)] != nullptr;
    }
    int count() const
    {
        return int(std::count_if(m_elements.begin(), m_elements.end(), [](auto *e) { return e; }));
    }

    void load(int index)
    {
        assert(index > 0 && !exists(index));
        if (m_elements.size() <= size_t(index))
            m_elements.resize(size_t(index) + 1, nullptr);
        auto *element = new Control(m_window);
        element->copyFrom(*m_elements[0]);
        element->hide();
        m_elements[size_t(index)] = element;
        connectClick(index);
    }
    void unload(int index)
    {
        assert(index > 0 && exists(index));
        delete m_elements[size_t(index)];
        m_elements[size_t(index)] = nullptr;
    }

    std::function<void(int)> onClick;

private:
    void connectClick(int index)
    {
        if constexpr (requires { &Control::clicked; })
            QObject::connect(m_elements[size_t(index)], &Control::clicked, m_window, [this, index] {
                if (onClick)
                    onClick(index);
            });
    }

    QWidget *m_window;
    std::vector<Control *> m_elements;
};
