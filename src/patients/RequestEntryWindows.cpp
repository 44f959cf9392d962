/*
 * Holds the program's one shared set of window hooks, created on first use.
 */
#include "patients/RequestEntryWindows.h"

namespace cardio::patients {

RequestEntryWindows& requestEntryWindows()
{
    static RequestEntryWindows windows;
    return windows;
}

} // namespace cardio::patients
