/*
 * Keeps a schema's report variables in order of addition, with a name index that ignores case, and
 * builds built-ins from one registry of factories shared by the whole process. Add stores a
 * variable's position as its index in variaveis_, so IndexOf and Executar reach the same closure.
 * A built-in must be registered before AddVariavelInterna names it, and each such call runs its
 * factory once for this schema.
 */
#include "platform/report/KqdSchema.h"

#include "platform/util/SysUtils.h"

namespace {

// A function-local static exists from its first use, so registrations made while other files
// initialise their statics still find it.
TextKeyMap<TkqdFabricaVariavel>& internas() {
    static TextKeyMap<TkqdFabricaVariavel> fabricas;
    return fabricas;
}

}  // namespace

TkqdRepVar::TkqdRepVar() = default;
TkqdRepVar::~TkqdRepVar() = default;

void TkqdRepVar::Add(const std::string& name, TkqdFuncaoVariavel funcao) {
    if (porNome_.count(name) != 0) throw Exception("Variável de relatório repetida: '" + name + "'");
    // Count() is read before the push_back, so the stored position is the index the new variable
    // is about to take.
    porNome_.emplace(name, Count());
    variaveis_.push_back({name, std::move(funcao)});
}

int TkqdRepVar::IndexOf(const std::string& name) const {
    const auto found = porNome_.find(name);
    return found == porNome_.end() ? -1 : found->second;
}

std::string TkqdRepVar::Executar(int index, const std::vector<std::string>& args) const {
    if (index < 0 || index >= Count())
        throw Exception("Variável de relatório inexistente na posição " + IntToStr(index) + ".");
    return variaveis_[static_cast<size_t>(index)].funcao(args);
}

TkqdSchema::TkqdSchema() = default;
TkqdSchema::~TkqdSchema() = default;

void TkqdSchema::AddVariavelTexto(const std::string& name, const std::string& texto) {
    RepVar.Add(name, [texto](const std::vector<std::string>&) { return texto; });
}

void TkqdSchema::AddVariavelInterna(const std::string& name) {
    const auto found = internas().find(name);
    if (found == internas().end()) throw Exception("Variável interna desconhecida: " + name);
    RepVar.Add(name, found->second(*this));
}

void RegistrarVariavelInterna(const std::string& name, TkqdFabricaVariavel fabrica) {
    internas().insert_or_assign(name, std::move(fabrica));
}
