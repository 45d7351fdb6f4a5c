#pragma once

#include <QMap>
#include <QString>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

namespace UW {

// Per-row state of a cell delegate (check states, edited texts, ...), keyed
// by the row key itself and ordered by it. The GUI thread writes it while the
// row model's feeder threads read it through the delegate's getters, so it
// carries its own reader-writer lock. That lock is the innermost one: the
// model's row lock, then its delegate-map lock, then this. The functions
// handed to read/modify/update run under the lock: they touch the records
// only and never deliver an event or call back into a delegate or model;
// take values out (and let the lock go) before delivering an event.
template <class T>
class CDelegateKeyStateT
{
public:
    using Map = QMap<QString, T>;

    CDelegateKeyStateT() = default;
    CDelegateKeyStateT(const CDelegateKeyStateT& other) : m_values(other.values()) {}
    CDelegateKeyStateT& operator=(const CDelegateKeyStateT& other)
    {
        if (this != &other)
            setValues(other.values());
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
    bool isEmpty() const
    {
        boost::shared_lock<boost::shared_mutex> lock(m_mutex);
        return m_values.isEmpty();
    }
    int size() const
    {
        boost::shared_lock<boost::shared_mutex> lock(m_mutex);
        return m_values.size();
    }
    void setValue(const QString& key, const T& value)
    {
        boost::unique_lock<boost::shared_mutex> lock(m_mutex);
        m_values.insert(key, value);
    }
    // True when there was a record to drop.
    bool remove(const QString& key)
    {
        boost::unique_lock<boost::shared_mutex> lock(m_mutex);
        return m_values.remove(key) > 0;
    }
    void clear()
    {
        boost::unique_lock<boost::shared_mutex> lock(m_mutex);
        m_values.clear();
    }
    Map values() const
    {
        boost::shared_lock<boost::shared_mutex> lock(m_mutex);
        return m_values;
    }
    void setValues(Map values)
    {
        boost::unique_lock<boost::shared_mutex> lock(m_mutex);
        m_values.swap(values);
    }

    // f(const T*) with the record or null; returns f's answer. Shared lock.
    template <class F>
    auto read(const QString& key, F f) const
    {
        boost::shared_lock<boost::shared_mutex> lock(m_mutex);
        auto it = m_values.constFind(key);
        return f(it == m_values.constEnd() ? nullptr : &it.value());
    }
    // f(const Map&) over the whole map; returns f's answer. Shared lock.
    template <class F>
    auto readAll(F f) const
    {
        boost::shared_lock<boost::shared_mutex> lock(m_mutex);
        return f(static_cast<const Map&>(m_values));
    }
    // f(T*) with the record or null, exclusive lock; returns f's answer.
    template <class F>
    auto modify(const QString& key, F f)
    {
        boost::unique_lock<boost::shared_mutex> lock(m_mutex);
        auto it = m_values.find(key);
        return f(it == m_values.end() ? nullptr : &it.value());
    }
    // f(T&) with the record, created from defaultValue when missing;
    // exclusive lock; returns f's answer.
    template <class F>
    auto update(const QString& key, F f, const T& defaultValue = T())
    {
        boost::unique_lock<boost::shared_mutex> lock(m_mutex);
        auto it = m_values.find(key);
        if (it == m_values.end())
            it = m_values.insert(key, defaultValue);
        return f(it.value());
    }
    // f(Map&) over the whole map, exclusive lock; returns f's answer.
    template <class F>
    auto modifyAll(F f)
    {
        boost::unique_lock<boost::shared_mutex> lock(m_mutex);
        return f(m_values);
    }

private:
    mutable boost::shared_mutex m_mutex;
    Map m_values;
};

} // namespace UW
