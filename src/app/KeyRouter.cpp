// placeholder: to be written
#include "app/KeyRouter.h"
KeyRoute RouteKey(uint16_t, bool) { return {}; }
