#pragma once

// The report definition's schema as a report reaches it: its report variables (RepVar), named
// values that the report evaluates with text arguments and that answer text. A variable is
// either one of the platform's built-ins, which act on the platform (registered by name with
// RegistrarVariavelInterna), or a text that the definition gives and that the variable answers
// whatever its arguments.

#include <functional>
#include <string>
#include <vector>

#include "platform/util/Api.h"
#include "platform/util/Classes.h"
#include "platform/util/TextKey.h"

using TkqdFuncaoVariavel = std::function<std::string(const std::vector<std::string>& args)>;

class VLUM_API TkqdRepVar : public TObject {
public:
    TkqdRepVar();
    ~TkqdRepVar() override;
    // Exception when the schema has a variable of that name already.
    void Add(const std::string& name, TkqdFuncaoVariavel funcao);
    // The position of a variable, ignoring case; -1 when the schema has none of that name.
    int IndexOf(const std::string& name) const;
    // Evaluates the variable at that position; Exception for a position that names none.
    std::string Executar(int index, const std::vector<std::string>& args) const;
    int Count() const { return static_cast<int>(variaveis_.size()); }

private:
    struct Variavel {
        std::string name;
        TkqdFuncaoVariavel funcao;
    };
    std::vector<Variavel> variaveis_;
    TextKeyMap<int> porNome_;
};

class VLUM_API TkqdSchema : public TObject {
public:
    TkqdSchema();
    ~TkqdSchema() override;
    TkqdRepVar RepVar;
    // What the built-ins of one report keep between calls, by name (such as the address text of
    // the module they act on).
    TextKeyMap<std::string> Valores;

    // Adds a variable that answers the text whatever its arguments.
    void AddVariavelTexto(const std::string& name, const std::string& texto);
    // Adds the built-in of that name, given this schema; Exception "Variável interna
    // desconhecida: <name>" when the platform has none.
    void AddVariavelInterna(const std::string& name);
};

// A built-in variable: made for one schema (the variables of one report may share what they
// keep through the closures the factory makes).
using TkqdFabricaVariavel = std::function<TkqdFuncaoVariavel(TkqdSchema& schema)>;
// Registers a built-in by name (ignoring case); registering a name again replaces it.
VLUM_API void RegistrarVariavelInterna(const std::string& name, TkqdFabricaVariavel fabrica);
