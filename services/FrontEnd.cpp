#include "services/FrontEnd.h"
