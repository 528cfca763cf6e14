#pragma once

#include "platform/Disk.h"
#include "platform/ListView.h"
#include "platform/Ui.h"

// The platform services a command works through.
struct Platform {
  Disk& disk;
  ListView& list;
  Ui& ui;
};
