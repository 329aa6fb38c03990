#pragma once

#include <string>

#include "platform/report/Kpxclass.h"

// JSON lines, one object per recorded event, then the messages:
//   {"section":8,"page":1,"params":{...},"captions":{...},"row":{...}}
//   {"progress":[1,3]}
//   {"message":{"kind":1,"text":"..."}}
std::string RenderTranscript(const TkpxReport& report);
