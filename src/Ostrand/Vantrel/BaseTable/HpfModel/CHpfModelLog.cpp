/*
 * Builds the row model's debug lines as boost formats and writes them through one log4cxx logger.
 * The formatting methods fill in the texts, and write() adds the switch tag and the location
 * passed to it. write() tests neither the switch nor the level, so enabled() has to be asked
 * first.
 */
#include "CHpfModelLog_p.h"

#include <log4cxx/logger.h>
#include <log4cxx/spi/location/locationinfo.h>

#include "CLogCenter.h"
#include "IBaseHpfTableData.h"

namespace UW {

namespace {

// Log switch of the model's debug lines.
const int LSW_HPF_MODEL = 911;

log4cxx::LoggerPtr debugLogger()
{
    // Looked up at the first call and kept, so later lines skip the search by name.
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("KDDbgFile");
    return logger;
}

std::string toStd(const QString& text) { return text.toStdString(); }

} // namespace

bool CHpfModelLog::enabled(bool detail)
{
    return detail && tavvik::CLogCenter::fileLogEnabled(LSW_HPF_MODEL) && debugLogger()->isDebugEnabled();
}

void CHpfModelLog::write(const char* file, int line, const char* function, const std::string& message)
{
    // The message goes in as an argument, so a percent sign in a key is not read as a placeholder.
    const std::string text = (boost::format("[dbg_id=%1%] %2%") % LSW_HPF_MODEL % message).str();
    debugLogger()->forcedLog(log4cxx::Level::getDebug(), text,
                             log4cxx::spi::LocationInfo(file, log4cxx::spi::LocationInfo::calcShortFileName(file),
                                                        function, line));
}

boost::format CHpfModelLog::placed(const void* model, IBaseHpfTableData* data,
                                   const CHpfRowPlacement::CPlaced& placed, bool allList)
{
    // Both texts have to use all five arguments, as boost::format throws when the counts differ.
    if (placed.how == CHpfRowPlacement::PH_SORTED)
        return boost::format(allList ? "[Model] [%1%] [ADD] key = %2%, seq = %3% : idxAll_insert = %4%, "
                                       "all_size = %5%, insert with order."
                                     : "[Model] [%1%] [ADD] key = %2%, seq = %3% : idx_insert = %4%, size = %5%, "
                                       "insert with order.")
            % model % toStd(data->getKey()) % data->m_nSeq % placed.index % placed.sizeBefore;
    return boost::format("[Model] [%1%] [ADD] key = %2%, seq = %3% : %4%.") % model % toStd(data->getKey())
        % data->m_nSeq % (placed.how == CHpfRowPlacement::PH_APPEND ? "append" : "prepend");
}

boost::format CHpfModelLog::filtered(const void* model, IBaseHpfTableData* data, bool passed)
{
    return boost::format("[Model] [%1%] [ADD] key = %2%, seq = %3% : %4%.") % model % toStd(data->getKey())
        % data->m_nSeq % (passed ? "append" : "filter not passed");
}

boost::format CHpfModelLog::found(const char* op, const void* model, const QString& key, int seq, int idxAll,
                                  int allSize, int idx, int size)
{
    // A hidden row is a normal case here: with idxAll 7 and idx -1 the line says pass for the all
    // list and FAIL for the visible one.
    return boost::format("[Model] [%1%] [%2%] key = %3%, seq = %4% : <all %5%> idxAll = %6%, all_size = %7%, "
                         "<%8%> idx = %9%, size = %10%")
        % model % op % toStd(key) % seq % (idxAll >= 0 ? "pass" : "FAIL") % idxAll % allSize
        % (idx >= 0 ? "pass" : "FAIL") % idx % size;
}

} // namespace UW
