#include "db/DemoDatabase.h"
