#pragma once

#include <string>

#include "platform/util/Classes.h"

// "Não foi possível VERB WHAT: REASON", the reason the system's error number gives in the
// user's words (SystemReason). verb: "gravar", "remover", "restaurar"; what: how the user names
// the file ("--out r.txt", a demo database's path).
Exception FileFailure(const std::string& verb, const std::string& what, int error);
