#pragma once

#include "Standard.h"
