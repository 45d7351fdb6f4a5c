#pragma once

#include <functional>
#include <unordered_map>
#include <utility>

#include <QHash>
#include <QString>

#include "CHpfNodePool_p.h"
#include "CHpfRowEntry_p.h"

namespace UW {

// The row model's key index: key -> its entry. The entries live here, both
// row lists point at them; the nodes come from a pool of their own. Not
// thread-safe: the model's row lock guards it.
struct CHpfKeyIndex
{
    typedef std::pair<const QString, CHpfRowEntry> Node;
    typedef std::unordered_map<QString, CHpfRowEntry, std::hash<QString>, std::equal_to<QString>,
                               CHpfPoolAllocator<Node>>
        Map;

    CHpfKeyIndex() : map(0, std::hash<QString>(), std::equal_to<QString>(), CHpfPoolAllocator<Node>(&pool)) {}
    CHpfKeyIndex(const CHpfKeyIndex&) = delete;
    CHpfKeyIndex& operator=(const CHpfKeyIndex&) = delete;

    // The entry of a key, null when unknown.
    CHpfRowEntry* find(const QString& key)
    {
        auto it = map.find(key);
        return it != map.end() ? &it->second : nullptr;
    }
    // Makes the entry of a key not in the index yet.
    CHpfRowEntry* emplace(const QString& key, const boost::shared_ptr<IBaseHpfTableData>& record)
    {
        return &map.emplace(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple(record))
                    .first->second;
    }

    CHpfNodePool pool; // declared first: outlives the map's nodes
    Map map;
};

} // namespace UW
