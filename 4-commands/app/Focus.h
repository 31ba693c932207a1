// Focus moves live with the window's data now (form/Focus.h); this header
// stays for code written against its old place.
#pragma once

#include "form/Focus.h"
