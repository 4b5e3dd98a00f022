// The whole kit: run time, BDDs, networks, machines and bddf files.
#ifndef PRUV_KIT_TGRKIT_H
#define PRUV_KIT_TGRKIT_H

#include "pruv/kit/TgrRuntime.h"
#include "pruv/kit/TgrBdd.h"
#include "pruv/kit/TgrNetwork.h"
#include "pruv/kit/TgrFsm.h"
#include "pruv/kit/TgrBddf.h"

#endif
