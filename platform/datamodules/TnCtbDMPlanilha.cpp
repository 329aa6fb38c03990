#include "platform/datamodules/TnCtbDMPlanilha.h"

#include "platform/datamodules/Nutilform.h"
#include "platform/report/KqdSchema.h"
#include "platform/util/SysUtils.h"

namespace {

// Every account with the entries of the accounts that take entries in its subtree (itself, for
// an account that takes entries).
constexpr const char* kContas =
    "select C.CODIGOCONTA, C.CLASSIFCONTA, C.TIPOCONTA, C.DESCRCONTA,"
    " coalesce(sum(case when S.COMPETENCIA < :inicial then S.DEBITO - S.CREDITO end), 0) as SALDOANTERIOR,"
    " coalesce(sum(case when S.COMPETENCIA between :inicial and :final then S.DEBITO end), 0) as DEBITO,"
    " coalesce(sum(case when S.COMPETENCIA between :inicial and :final then S.CREDITO end), 0) as CREDITO,"
    " coalesce(sum(case when S.COMPETENCIA <= :final then S.DEBITO - S.CREDITO end), 0) as SALDOATUAL"
    " from CONTACTB C"
    " left join CONTACTB F on F.CODIGOEMPRESA = C.CODIGOEMPRESA and F.TIPOCONTA = 2"
    " and (F.CODIGOCONTA = C.CODIGOCONTA or (C.TIPOCONTA = 1 and substr(F.CLASSIFCONTA, 1, length(C.CLASSIFCONTA) + 1)"
    " = C.CLASSIFCONTA || '.'))"
    " left join SALDOCONTACTB S on S.CODIGOEMPRESA = F.CODIGOEMPRESA and S.CODIGOCONTA = F.CODIGOCONTA"
    " where C.CODIGOEMPRESA = :empresa"
    " group by C.CODIGOCONTA, C.CLASSIFCONTA, C.TIPOCONTA, C.DESCRCONTA"
    " order by C.CLASSIFCONTA";

// "ctbVSetParam"(module's address text, company, establishment, first and last date): the
// module that the schema's built-ins act on from now on; the selection is accepted as the
// callers pass it. The address is looked up, never read as an address.
TkqdFuncaoVariavel ctbVSetParam(TkqdSchema& schema) {
    return [&schema](const std::vector<std::string>& args) {
        if (args.size() < 5) throw Exception("ctbVSetParam pede 5 argumentos, recebeu " + IntToStr(static_cast<int>(args.size())) + ".");
        Nutilform::ObjetoDoEndereco<TnCtbDMPlanilha>(args[0], "TnCtbDMPlanilha");
        schema.Valores.insert_or_assign("ctbPlanilha", args[0]);
        return std::string();
    };
}

// "ctbVSetEmpresa"(company code): the company the module set by ctbVSetParam reads.
TkqdFuncaoVariavel ctbVSetEmpresa(TkqdSchema& schema) {
    return [&schema](const std::vector<std::string>& args) {
        const auto endereco = schema.Valores.find("ctbPlanilha");
        if (endereco == schema.Valores.end()) throw Exception("ctbVSetEmpresa antes de ctbVSetParam.");
        if (args.empty()) throw Exception("ctbVSetEmpresa pede o código da empresa.");
        Nutilform::ObjetoDoEndereco<TnCtbDMPlanilha>(endereco->second, "TnCtbDMPlanilha").SetCodigoEmpresa(StrToInt(args[0]));
        return std::string();
    };
}

const bool registrado = [] {
    RegistrarVariavelInterna("ctbVSetParam", ctbVSetParam);
    RegistrarVariavelInterna("ctbVSetEmpresa", ctbVSetEmpresa);
    return true;
}();

}  // namespace

TnCtbDMPlanilha::TnCtbDMPlanilha(TObject*, TnAction*) : handle_(this) {}
TnCtbDMPlanilha::~TnCtbDMPlanilha() = default;

TnClientDataSet& TnCtbDMPlanilha::PegarDS(int competenciaInicial, int competenciaFinal, int) {
    const std::vector<Variant> valores{Variant(competenciaInicial), Variant(competenciaFinal), Variant(codigoEmpresa_)};
    if (contas_) Nutildb::RefreshSQL(*contas_, valores);
    else contas_ = Nutildb::ExecutarSQL(kContas, valores, true, false, -1, "CODIGOCONTA");
    return *contas_;
}

const std::vector<int8_t>& TnCtbDMPlanilha::Colunas() {
    static const std::vector<int8_t> colunas{-1, 4, 5, 6, 7, 3};
    return colunas;
}

int TnCtbDMPlanilha::Coluna(int numero) {
    if (numero < 0 || numero >= static_cast<int>(Colunas().size()))
        throw Exception("Coluna " + IntToStr(numero) + " fora da tabela de colunas do plano de contas.");
    const int posicao = Colunas()[static_cast<size_t>(numero)];
    if (posicao < 0) throw Exception("A coluna " + IntToStr(numero) + " da tabela de colunas não indica um campo.");
    return posicao;
}
