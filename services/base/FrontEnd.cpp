#include "services/base/FrontEnd.h"
