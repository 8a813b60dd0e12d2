#pragma once

// The record text routines are the record files' own now: include recordfiles/RecordText.h.
// This header only forwards to it until its last user includes that instead.
#include "recordfiles/RecordText.h"
