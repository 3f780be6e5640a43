#include "timecalc/PickerDriver.h"
