#pragma once

#include <QHash>
#include <QString>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

namespace UW {

// Per-row state of a cell delegate (check states, edited texts, ...). The GUI
// thread writes it while the row model's feeder threads read it through the
// delegate's getters, so it carries its own reader-writer lock. That lock is
// the innermost one: the model's row lock, then its delegate-map lock, then
// this. Take values out (and let the lock go) before delivering an event.
template <class T>
class CDelegateKeyStateT
{
public:
    CDelegateKeyStateT() = default;
    CDelegateKeyStateT(const CDelegateKeyStateT& other) : m_values(other.values()) {}
    CDelegateKeyStateT& operator=(const CDelegateKeyStateT& other)
    {
        if (this != &other) {
            QHash<QString, T> copy = other.values();
            boost::unique_lock<boost::shared_mutex> lock(m_mutex);
            m_values.swap(copy);
        }
        return *this;
    }

    T value(const QString& key, const T& defaultValue = T()) const
    {
        boost::shared_lock<boost::shared_mutex> lock(m_mutex);
        return m_values.value(key, defaultValue);
    }
    bool contains(const QString& key) const
    {
        boost::shared_lock<boost::shared_mutex> lock(m_mutex);
        return m_values.contains(key);
    }
    void setValue(const QString& key, const T& value)
    {
        boost::unique_lock<boost::shared_mutex> lock(m_mutex);
        m_values.insert(key, value);
    }
    void remove(const QString& key)
    {
        boost::unique_lock<boost::shared_mutex> lock(m_mutex);
        m_values.remove(key);
    }
    void clear()
    {
        boost::unique_lock<boost::shared_mutex> lock(m_mutex);
        m_values.clear();
    }
    QHash<QString, T> values() const
    {
        boost::shared_lock<boost::shared_mutex> lock(m_mutex);
        return m_values;
    }

private:
    mutable boost::shared_mutex m_mutex;
    QHash<QString, T> m_values;
};

} // namespace UW
