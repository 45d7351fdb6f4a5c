/*
 * Enters and removes each handler through the lumaret() singleton, passing the base pointer.
 */
#include "CLumaretChangeHandler.h"

#include "CLumaret.h"

namespace UW {

CLumaretChangeHandler::CLumaretChangeHandler()
{
    lumaret()->addHandler(this);
}

CLumaretChangeHandler::~CLumaretChangeHandler()
{
    lumaret()->removeHandler(this);
}

} // namespace UW
