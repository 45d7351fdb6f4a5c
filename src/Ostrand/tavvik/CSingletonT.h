#pragma once

#include <atomic>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

namespace tavvik {

// Process-wide instance created on first use. The pointer is atomic so the
// test before taking the lock is not a data race; the lock only serialises
// creation. A library singleton declares its instance with
//   extern template class VANTREL_EXPORT tavvik::CSingletonT<X>;
// in its header and instantiates it once in its source, so that every module
// of the process shares one s_pInstance.
template <class T>
class CSingletonT
{
public:
    static T* instance()
    {
        T* instance = s_pInstance.load(std::memory_order_acquire);
        if (instance)
            return instance;
        boost::unique_lock<boost::shared_mutex> lock(s_mutex);
        instance = s_pInstance.load(std::memory_order_relaxed);
        if (!instance) {
            instance = new T;
            s_pInstance.store(instance, std::memory_order_release);
        }
        return instance;
    }

    // Deletes the instance; must not race with instance().
    static void release()
    {
        delete s_pInstance.exchange(nullptr, std::memory_order_acq_rel);
    }

protected:
    CSingletonT() = default;
    ~CSingletonT() = default;
    CSingletonT(const CSingletonT&) = default;
    CSingletonT& operator=(const CSingletonT&) = default;

    static std::atomic<T*> s_pInstance;
    static boost::shared_mutex s_mutex;
};

template <class T>
std::atomic<T*> CSingletonT<T>::s_pInstance{nullptr};

template <class T>
boost::shared_mutex CSingletonT<T>::s_mutex;

} // namespace tavvik
