#pragma once

#include <string>

#include <QString>

#include <boost/format.hpp>

#include "CHpfRowPlacement_p.h"
#include "VantrelExport.h"

namespace UW {

class IBaseHpfTableData;

// The row model's debug lines: written to the "KDDbgFile" logger at debug
// level while the model's detail flag and log switch 911 are on, each line
// tagged with the switch and the model's address.
class VANTREL_EXPORT CHpfModelLog
{
public:
    // Whether a model with that detail flag writes lines now.
    static bool enabled(bool detail);
    // One line, located at file, line and function of the caller.
    static void write(const char* file, int line, const char* function, const std::string& message);

    // A row that went into the visible list (allList false) or the all list.
    static boost::format placed(const void* model, IBaseHpfTableData* data, const CHpfRowPlacement::CPlaced& placed,
                                bool allList);
    // A row that went into the visible list by the filters ("append.") or
    // was kept out of it ("filter not passed.").
    static boost::format filtered(const void* model, IBaseHpfTableData* data, bool passed);
    // An update or removal (op "UPDATE" or "REMOVE"): where the row was found
    // in both lists, -1 where not.
    static boost::format found(const char* op, const void* model, const QString& key, int seq, int idxAll,
                               int allSize, int idx, int size);
};

} // namespace UW
