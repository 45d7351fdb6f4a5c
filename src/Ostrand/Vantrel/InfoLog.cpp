#include "InfoLog_p.h"

#include <cstdint>
#include <cstdio>

#include <bson/bson.h>

namespace UW {

std::string infoLinePrefix(const void* object, const char* method)
{
    char address[32];
    std::snprintf(address, sizeof address, "%lld", static_cast<long long>(reinterpret_cast<std::intptr_t>(object)));
    bson_string_t* s = bson_string_new("[");
    bson_string_append(s, address);
    bson_string_append(s, "] [");
    bson_string_append(s, method ? method : "");
    bson_string_append(s, "] ");
    std::string out(s->str, s->len);
    bson_string_free(s, true);
    return out;
}

} // namespace UW
