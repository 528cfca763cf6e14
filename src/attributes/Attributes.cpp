// placeholder: to be written
#include "attributes/Attributes.h"
bool IsHiddenOnDisk(int32_t) { return false; }
