#pragma once
// The plug-in's exports as a host holds them after looking them up in the
// loaded module: one table of function pointers, shared by the host
// simulator and rescore.

#include "boundary/plugin_exports.h"

struct PluginApi {
    AddDataFn* addData = nullptr;
    RemoveDataFn* removeData = nullptr;
    ResetStatsFn* resetStats = nullptr;
    CheckCallFn* checkCall = nullptr;
    IsValidExchgFn* isValidExchg = nullptr;
    GetExchgCountFn* getExchgCount = nullptr;
    GetNumberOfSetsFn* getNumberOfSets = nullptr;
    GetSetNameFn* getSetName = nullptr;
    GetResultFn* getResult = nullptr;
    SetupSetFn* setupSet = nullptr;
    SetVersionFn* setVersion = nullptr;
};
