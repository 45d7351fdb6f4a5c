#pragma once

// Symbols of the shared library Vantrel are hidden unless marked.
#if defined(_WIN32)
#  if defined(VANTREL_BUILDING)
#    define VANTREL_EXPORT __declspec(dllexport)
#  else
#    define VANTREL_EXPORT __declspec(dllimport)
#  endif
#else
#  define VANTREL_EXPORT __attribute__((visibility("default")))
#endif
