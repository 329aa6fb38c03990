/*
 * Turns one competence's loaded cost data into the report's in-memory result sets. The constructor
 * does all the arithmetic once. It spreads costs without department over the departments, sums
 * fixed and variable costs per department and account, and counts entries per company and
 * department. It then computes the per-company fixed shares. Each Preencher method only resets a
 * client data set's fields and appends rows from those maps, so the methods can run in any order
 * and more than once. Amounts stay whole centavos until they are written and turned into reais.
 * dados_ is a reference, so the loaded data must outlive the object.
 */
#include "platform/datamodules/CustoFixoVariavelConjuntos.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>

#include "platform/datamodules/RateioCentavos.h"

namespace {

// A field definition for redefinir: name, type, and a size that only string fields use (0
// otherwise).
struct Campo {
    const char* nome;
    TFieldType tipo;
    int tamanho = 0;
};

const Campo kCodigoDpto{"CODIGODPTOESCRIT", TFieldType::ftInteger};
const Campo kDescrDpto{"DESCRDPTOESCRIT", TFieldType::ftString, 50};
const Campo kCodigoConta{"CODIGOCUSTOESCRIT", TFieldType::ftInteger};
const Campo kDescrConta{"DESCRCUSTOESCRIT", TFieldType::ftString, 60};
const Campo kCodigoEmpresa{"CODIGOEMPRESA", TFieldType::ftInteger};
const Campo kNomeEmpresa{"NOMEEMPRESA", TFieldType::ftString, 100};

// Amounts are float fields and counts are large-integer fields, so a set's layout reads as a list
// of names.
Campo valor(const char* nome) { return {nome, TFieldType::ftFloat}; }
Campo quantidade(const char* nome) { return {nome, TFieldType::ftLargeint}; }

// Closing first lets the field definitions be replaced. Clearing the filter and the index means no
// setting from an earlier fill survives on the rebuilt, empty set.
void redefinir(TnClientDataSet& conjunto, std::initializer_list<Campo> campos) {
    conjunto.Close();
    conjunto.SetFiltered(false);
    conjunto.SetFilter("");
    conjunto.SetIndexFieldNames("");
    conjunto.FieldDefs().Clear();
    for (const Campo& campo : campos) conjunto.FieldDefs().Add(campo.nome, campo.tipo, campo.tamanho);
    conjunto.CreateDataSet();
}

// Conversion happens only on output, so every sum above it stays exact; 12345 centavos become
// 123.45.
double reais(int64_t centavos) { return static_cast<double>(centavos) / 100.0; }

// Whether the group's classification is a leading part of the item's ("1.02" of "1.02.003").
bool Contem(const std::string& grupo, const std::string& item) {
    // The character after the prefix must be a dot. "1.02" therefore contains "1.02.003" but
    // neither "1.020" nor "1.02" itself.
    return item.size() > grupo.size() && item.compare(0, grupo.size(), grupo) == 0 && item[grupo.size()] == '.';
}

// A cost without office department goes to the departments that have costs of their own of
// the same kind, in proportion to those, in whole centavos. Without any such department the
// cost stays on department 0.
std::vector<TnCustoLido> RatearSemDepartamento(const std::vector<TnCustoLido>& custos) {
    // Weights are only the positive costs of real departments. The map keeps them in ascending
    // department order, and both pesos and the loop below walk that same order, so the i-th share
    // belongs to the i-th department.
    std::map<int, TnCustoLido> porDepartamento;
    for (const TnCustoLido& custo : custos) {
        if (custo.departamento == 0 || custo.centavos <= 0) continue;
        TnCustoLido& soma = porDepartamento[custo.departamento];
        soma.descrDepartamento = custo.descrDepartamento;
        soma.centavos += custo.centavos;
    }
    // No department to weigh by: department 0 costs are returned as they came.
    if (porDepartamento.empty()) return custos;
    std::vector<int64_t> pesos;
    for (const auto& [departamento, soma] : porDepartamento) pesos.push_back(soma.centavos);
    std::vector<TnCustoLido> rateados;
    for (const TnCustoLido& custo : custos) {
        // Only department 0 costs are split; every other cost passes through unchanged.
        if (custo.departamento != 0) {
            rateados.push_back(custo);
            continue;
        }
        // For example, with weights 300 and 100, a cost of 100 centavos is split in proportion
        // into 75 and 25. Each part keeps the account and company of the original cost.
        const std::vector<int64_t> partes = RatearCentavos(custo.centavos, pesos);
        auto parte = partes.begin();
        for (const auto& [departamento, soma] : porDepartamento) {
            // A department whose share comes out 0 gets no row.
            if (*parte != 0) {
                TnCustoLido rateado = custo;
                rateado.departamento = departamento;
                rateado.descrDepartamento = soma.descrDepartamento;
                rateado.centavos = *parte;
                rateados.push_back(rateado);
            }
            ++parte;
        }
    }
    return rateados;
}

}  // namespace

// The members are built in declaration order, so the spread cost lists exist before the body reads
// them.
TnConjuntosCusto::TnConjuntosCusto(const TnDadosCustoCompetencia& dados, Nutilinclusao::TnInclusao empresas)
    : dados_(dados),
      empresas_(std::move(empresas)),
      custosFixos_(RatearSemDepartamento(dados.fixos)),
      custosVariaveis_(RatearSemDepartamento(dados.variaveis)) {
    for (const TnCustoLido& custo : custosFixos_) {
        // operator[] creates a department on its first cost. Its description is the last one seen,
        // and the cost is added both to the department total and to its account.
        Departamento& departamento = fixos_[custo.departamento];
        departamento.descricao = custo.descrDepartamento;
        departamento.centavos += custo.centavos;
        departamento.contas[custo.conta] += custo.centavos;
    }
    for (const TnCustoLido& custo : custosVariaveis_) {
        Departamento& departamento = variaveis_[custo.departamento];
        departamento.descricao = custo.descrDepartamento;
        departamento.centavos += custo.centavos;
        departamento.contas[custo.conta] += custo.centavos;
        // Company names come from the variable costs and the entries. Fixed costs carry company 0
        // with no name.
        nomesEmpresa_[custo.empresa] = custo.nomeEmpresa;
    }
    for (const TnLancamentosLidos& lancamento : dados.lancamentos) {
        // The key is company and department. The three totals below feed the weights of
        // ParcelasFixas and the per-entry figures.
        lancamentos_[{lancamento.empresa, lancamento.departamento}] = lancamento.quantidade;
        lancamentosEmpresa_[lancamento.empresa] += lancamento.quantidade;
        lancamentosDepartamento_[lancamento.departamento] += lancamento.quantidade;
        totalLancamentos_ += lancamento.quantidade;
        nomesEmpresa_[lancamento.empresa] = lancamento.nomeEmpresa;
    }
    // The report weighs every row of a company with the complexity of its first department.
    for (const TnComplexidadeLida& complexidade : dados.complexidades)
        complexidadeEmpresa_.try_emplace(complexidade.empresa, complexidade.complexidade);
    // Computed last because it reads fixos_ and all the entry maps filled above.
    parcelasFixas_ = ParcelasFixas();
}

// A department with no entries gives 0.
int64_t TnConjuntosCusto::LancamentosDoDepartamento(int departamento) const {
    const auto encontrado = lancamentosDepartamento_.find(departamento);
    return encontrado == lancamentosDepartamento_.end() ? 0 : encontrado->second;
}

// Returns a pointer into the map so that "no complexity" (null) differs from a complexity of 0.
// The pointer is valid while the object lives.
const double* TnConjuntosCusto::Complexidade(int empresa) const {
    const auto encontrada = complexidadeEmpresa_.find(empresa);
    return encontrada == complexidadeEmpresa_.end() ? nullptr : &encontrada->second;
}

// A department's fixed cost goes to the companies in proportion to the entries it processed
// for each of them; the cost of a department that processed no entries goes over all entries
// of the office, each company's share with no entries of that department. Shares are whole
// centavos that add up to the department's cost.
std::vector<TnConjuntosCusto::Parcela> TnConjuntosCusto::ParcelasFixas() const {
    std::vector<Parcela> parcelas;
    // Without any entries in the office there are no shares. No per-company fixed rows are then
    // produced, and the fixed complexity total stays 0.
    if (totalLancamentos_ == 0) return parcelas;
    for (const auto& [codigo, departamento] : fixos_) {
        std::vector<Parcela> doDepartamento;
        std::vector<int64_t> pesos;
        // Example: department 5 costs 1000 centavos and has 30 entries for company 1 and 10 for
        // company 2, giving weights 30 and 10 and shares 750 and 250. In the other branch the
        // weights are each company's entries in every department, and the share records 0 entries.
        if (LancamentosDoDepartamento(codigo) > 0) {
            for (const auto& [chave, quantidade] : lancamentos_) {
                // Entries of other departments are skipped, and so are zero quantities, so that no
                // company gets a zero-weight share.
                if (chave.second != codigo || quantidade == 0) continue;
                doDepartamento.push_back({chave.first, codigo, quantidade, 0});
                pesos.push_back(quantidade);
            }
        } else {
            for (const auto& [empresa, quantidade] : lancamentosEmpresa_) {
                doDepartamento.push_back({empresa, codigo, 0, 0});
                pesos.push_back(quantidade);
            }
        }
        // partes lines up with doDepartamento by index, because a parcel and its weight were
        // always pushed together.
        const std::vector<int64_t> partes = RatearCentavos(departamento.centavos, pesos);
        for (size_t i = 0; i < doDepartamento.size(); ++i) doDepartamento[i].centavos = partes[i];
        parcelas.insert(parcelas.end(), doDepartamento.begin(), doDepartamento.end());
    }
    // The sort is stable and the parcels were appended department by department in ascending
    // order, so each company's parcels stay in department order.
    std::stable_sort(parcelas.begin(), parcelas.end(),
                     [](const Parcela& a, const Parcela& b) { return a.empresa < b.empresa; });
    return parcelas;
}

void TnConjuntosCusto::PreencherContas(TnClientDataSet& fixo, TnClientDataSet& variavel) const {
    // Sums each account over all departments. dados_.contas.at throws std::out_of_range for an
    // account code that is not among the loaded accounts.
    auto preencher = [this](TnClientDataSet& conjunto, const std::map<int, Departamento>& departamentos) {
        redefinir(conjunto, {kCodigoConta, kDescrConta, valor("VALORCUSTO")});
        std::map<int, int64_t> contas;
        for (const auto& [codigo, departamento] : departamentos)
            for (const auto& [conta, centavos] : departamento.contas) contas[conta] += centavos;
        for (const auto& [conta, centavos] : contas)
            conjunto.AppendRecord({Variant(conta), Variant(dados_.contas.at(conta).descricao), Variant(reais(centavos))});
    };
    preencher(fixo, fixos_);
    preencher(variavel, variaveis_);
}

void TnConjuntosCusto::PreencherDepartamentoConta(TnClientDataSet& fixo, TnClientDataSet& variavel) const {
    // Both sets get the same layout; only the value field's name differs, VALORCUSTO for fixed
    // costs and TOTALCUSTO for variable ones.
    auto preencher = [this](TnClientDataSet& conjunto, const std::map<int, Departamento>& departamentos, const char* campoValor) {
        redefinir(conjunto, {kCodigoDpto, kDescrDpto, kCodigoConta, kDescrConta, valor(campoValor)});
        for (const auto& [codigo, departamento] : departamentos)
            for (const auto& [conta, centavos] : departamento.contas)
                conjunto.AppendRecord({Variant(codigo), Variant(departamento.descricao), Variant(conta),
                                       Variant(dados_.contas.at(conta).descricao), Variant(reais(centavos))});
    };
    preencher(fixo, fixos_, "VALORCUSTO");
    preencher(variavel, variaveis_, "TOTALCUSTO");
}

// Item rows per department and account; group rows once for the whole office (department 0),
// each with the sum of its subtree.
void TnConjuntosCusto::PreencherArvore(TnClientDataSet& fixo, TnClientDataSet& variavel) const {
    auto preencher = [this](TnClientDataSet& conjunto, const std::map<int, Departamento>& departamentos) {
        redefinir(conjunto, {kCodigoDpto, kDescrDpto, kCodigoConta, kDescrConta, {"CLASSIFCUSTOESCRIT", TFieldType::ftString, 30},
                             {"TIPOCUSTOESCRIT", TFieldType::ftInteger}, valor("VALORCUSTO")});
        // Appends one row with the account's description, classification and type taken from the
        // loaded accounts.
        auto linha = [&](int departamento, const std::string& descrDepartamento, int conta, int64_t centavos) {
            const TnContaCusto& dadosConta = dados_.contas.at(conta);
            conjunto.AppendRecord({Variant(departamento), Variant(descrDepartamento), Variant(conta),
                                   Variant(dadosConta.descricao), Variant(dadosConta.classificacao),
                                   Variant(dadosConta.tipo), Variant(reais(centavos))});
        };
        std::map<int, int64_t> grupos;
        for (const auto& [codigo, departamento] : departamentos) {
            for (const auto& [conta, centavos] : departamento.contas) {
                linha(codigo, departamento.descricao, conta, centavos);
                // Each item's amount is added to every group account (tipo 1) whose classification
                // is a dotted prefix of the item's. An item "1.02.003" with 500 centavos adds 500
                // to groups "1" and "1.02", summed over all departments.
                for (const auto& [grupo, dadosGrupo] : dados_.contas)
                    if (dadosGrupo.tipo == 1 && Contem(dadosGrupo.classificacao, dados_.contas.at(conta).classificacao))
                        grupos[grupo] += centavos;
            }
        }
        // Group rows come after all item rows and carry department 0 with a fixed description.
        for (const auto& [grupo, centavos] : grupos) linha(0, "Escritório", grupo, centavos);
    };
    preencher(fixo, fixos_);
    preencher(variavel, variaveis_);
}

void TnConjuntosCusto::PreencherDepartamentos(TnClientDataSet& fixo, TnClientDataSet& variavel) const {
    // The pair of pointers is copied per pass, so one body fills the fixed set from fixos_ and the
    // variable set from variaveis_.
    for (auto [conjunto, departamentos] : {std::pair{&fixo, &fixos_}, std::pair{&variavel, &variaveis_}}) {
        redefinir(*conjunto, {kCodigoDpto, kDescrDpto, valor("VALORCUSTO")});
        for (const auto& [codigo, departamento] : *departamentos)
            conjunto->AppendRecord({Variant(codigo), Variant(departamento.descricao), Variant(reais(departamento.centavos))});
    }
}

void TnConjuntosCusto::PreencherCustoPorLancamento(TnClientDataSet& fixo, TnClientDataSet& variavel) const {
    for (auto [conjunto, departamentos] : {std::pair{&fixo, &fixos_}, std::pair{&variavel, &variaveis_}}) {
        redefinir(*conjunto, {kCodigoDpto, kDescrDpto, valor("VALORCUSTODPTO"), quantidade("VALORCONTROLEMODULO"),
                              valor("VALORLANCAMENTO")});
        for (const auto& [codigo, departamento] : *departamentos) {
            const int64_t lancamentos = LancamentosDoDepartamento(codigo);
            const double custo = reais(departamento.centavos);
            // Example: 1500.00 reais over 300 entries gives 5.00 per entry. A department without
            // entries shows 0 instead of being divided by zero.
            const double porLancamento = lancamentos > 0 ? custo / static_cast<double>(lancamentos) : 0.0;
            conjunto->AppendRecord({Variant(codigo), Variant(departamento.descricao), Variant(custo),
                                    Variant(lancamentos), Variant(porLancamento)});
        }
    }
}

// Fixed rows come from the precomputed shares, filtered by empresas_. Every share's company and
// department came from the entry maps and fixos_, which also filled the names and descriptions
// that at() reads.
void TnConjuntosCusto::PreencherCustoPorLancamentoEmpresa(TnClientDataSet& fixo, TnClientDataSet& variavel) const {
    redefinir(fixo, {kCodigoEmpresa, kNomeEmpresa, kCodigoDpto, kDescrDpto, quantidade("VALORCONTROLEMODULO"),
                     valor("VALORLANCAMENTO")});
    for (const Parcela& parcela : parcelasFixas_) {
        if (!empresas_.Contem(parcela.empresa)) continue;
        fixo.AppendRecord({Variant(parcela.empresa), Variant(nomesEmpresa_.at(parcela.empresa)), Variant(parcela.departamento),
                           Variant(fixos_.at(parcela.departamento).descricao), Variant(parcela.lancamentos),
                           Variant(reais(parcela.centavos))});
    }
    redefinir(variavel, {kCodigoEmpresa, kNomeEmpresa, kCodigoDpto, kDescrDpto, valor("VALORCUSTODPTO"),
                         quantidade("VALORCONTROLEMODULO"), valor("VALORLANCAMENTO")});
    // Sums a company's variable costs over accounts per department. Copying the cost brings along
    // names and codes, and the running sum is then put back into centavos.
    std::map<std::pair<int, int>, TnCustoLido> porEmpresa;
    for (const TnCustoLido& custo : custosVariaveis_) {
        if (!empresas_.Contem(custo.empresa)) continue;
        TnCustoLido& soma = porEmpresa[{custo.empresa, custo.departamento}];
        const int64_t centavos = soma.centavos + custo.centavos;
        soma = custo;
        soma.centavos = centavos;
    }
    for (const auto& [chave, custo] : porEmpresa) {
        const auto proprios = lancamentos_.find(chave);
        // Only the entries of that company in that department count; none gives 0 per entry.
        const int64_t lancamentos = proprios == lancamentos_.end() ? 0 : proprios->second;
        const double valorCusto = reais(custo.centavos);
        const double porLancamento = lancamentos > 0 ? valorCusto / static_cast<double>(lancamentos) : 0.0;
        variavel.AppendRecord({Variant(custo.empresa), Variant(custo.nomeEmpresa), Variant(custo.departamento),
                               Variant(custo.descrDepartamento), Variant(valorCusto), Variant(lancamentos),
                               Variant(porLancamento)});
    }
}

void TnConjuntosCusto::PreencherComplexidades(TnClientDataSet& fixo, TnClientDataSet& variavel) const {
    // A company takes part in the fixed set when it has at least one fixed share, and in the
    // variable set when it has any variable cost. It must also be in empresas_.
    std::map<int, bool> comFixo;
    for (const Parcela& parcela : parcelasFixas_) comFixo[parcela.empresa] = true;
    std::map<int, bool> comVariavel;
    for (const TnCustoLido& custo : custosVariaveis_) comVariavel[custo.empresa] = true;
    for (auto [conjunto, empresas] : {std::pair{&fixo, &comFixo}, std::pair{&variavel, &comVariavel}}) {
        redefinir(*conjunto, {kCodigoEmpresa, kCodigoDpto, valor("Complexidade")});
        for (const TnComplexidadeLida& complexidade : dados_.complexidades)
            if (empresas->count(complexidade.empresa) && empresas_.Contem(complexidade.empresa))
                conjunto->AppendRecord({Variant(complexidade.empresa), Variant(complexidade.departamento),
                                        Variant(complexidade.complexidade)});
        // The index is set after the rows are in, so the set is viewed in company and department
        // order.
        conjunto->SetIndexFieldNames("CODIGOEMPRESA;CODIGODPTOESCRIT");
    }
}

// Each tuple gives a target set, its source list and its value field. Per department, rows go out
// as read, with a null department when the activity has none. Otherwise quantities are summed per
// company.
void TnConjuntosCusto::PreencherUso(TnClientDataSet& tempos, TnClientDataSet& paginas, bool porDepartamento) const {
    for (auto [conjunto, usos, campo] : {std::tuple{&tempos, &dados_.tempos, "TEMPOUSO"},
                                         std::tuple{&paginas, &dados_.paginas, "QTDEPAGINA"}}) {
        if (porDepartamento) {
            redefinir(*conjunto, {kCodigoEmpresa, kNomeEmpresa, kCodigoDpto, kDescrDpto, quantidade(campo)});
            for (const TnUsoLido& uso : *usos)
                conjunto->AppendRecord({Variant(uso.empresa), Variant(uso.nomeEmpresa),
                                        uso.departamento ? Variant(*uso.departamento) : Variant(),
                                        Variant(uso.descrDepartamento), Variant(uso.quantidade)});
            conjunto->SetIndexFieldNames("CODIGOEMPRESA;CODIGODPTOESCRIT");
        } else {
            redefinir(*conjunto, {kCodigoEmpresa, kNomeEmpresa, quantidade(campo)});
            std::map<int, std::pair<std::string, int64_t>> porEmpresa;
            for (const TnUsoLido& uso : *usos) {
                auto& soma = porEmpresa[uso.empresa];
                soma.first = uso.nomeEmpresa;
                soma.second += uso.quantidade;
            }
            for (const auto& [empresa, soma] : porEmpresa)
                conjunto->AppendRecord({Variant(empresa), Variant(soma.first), Variant(soma.second)});
            conjunto->SetIndexFieldNames("CODIGOEMPRESA");
        }
    }
}

// Office totals ignore empresas_. The complexity values weigh each amount by its company's
// complexity: a share of 250.00 with complexity 1.2 adds 300.00. Companies without a complexity
// add nothing.
TnTotaisCusto TnConjuntosCusto::Totais() const {
    TnTotaisCusto totais;
    int64_t fixo = 0;
    for (const auto& [codigo, departamento] : fixos_) fixo += departamento.centavos;
    int64_t variavel = 0;
    for (const auto& [codigo, departamento] : variaveis_) variavel += departamento.centavos;
    totais.custoFixo = reais(fixo);
    totais.custoVariavel = reais(variavel);
    totais.lancamentos = totalLancamentos_;
    for (const Parcela& parcela : parcelasFixas_)
        if (const double* complexidade = Complexidade(parcela.empresa))
            totais.valorComplexidadeFixo += reais(parcela.centavos) * *complexidade;
    for (const TnCustoLido& custo : custosVariaveis_)
        if (const double* complexidade = Complexidade(custo.empresa))
            totais.valorComplexidadeVariavel += reais(custo.centavos) * *complexidade;
    return totais;
}
