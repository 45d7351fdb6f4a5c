#pragma once

namespace UW {

// The rows-per-page lists a paging bar offers.
enum EPageQueryType
{
    PQT_DEFAULT = 0,           // 100, 200, 300 (also any value outside 1..7 but 8)
    PQT_ROWS_1000_3000 = 1,    // 1000, 2000, 3000
    PQT_ROWS_1000_5000 = 2,    // 1000, 3000, 5000
    PQT_ROWS_100_500 = 3,      // 100, 200, 500
    PQT_ROWS_100_300_500 = 4,  // 100, 300, 500
    PQT_ROWS_30_90 = 5,        // 30, 60, 90
    PQT_ROWS_25_100 = 6,       // 25, 50, 100
    PQT_ROWS_1000_10000 = 7,   // 1000, 3000, 5000, 10000
    PQT_CUSTOM = 8,            // the caller's texts
};

} // namespace UW
