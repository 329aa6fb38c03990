#pragma once

// The kinds of value a data-set field holds.
enum class TFieldType { ftInteger, ftLargeint, ftFloat, ftString, ftDate, ftDateTime, ftBoolean, ftMemo, ftBlob };
