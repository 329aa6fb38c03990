#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

struct sqlite3;

// The master data of the demo office: a small accounting office with its client companies,
// staff, departments, activities and cost accounts. Amounts are in centavos.

struct EmpresaDemo {
    int codigo;
    const char* nome;
    int peso;                   // share of the office's work the company takes
    std::chrono::month inicio;  // first competence served in the demo year
};

struct EstabDemo {
    int empresa;
    int codigo;
    const char* apelido;
};

struct MargemDemo {
    int empresa;
    std::optional<double> margem;  // percent; a row may leave it empty
};

struct UsuarioDemo {
    int codigo;
    const char* nome;
    const char* nomeCompleto;
    int departamento;                              // where most of the user's work goes
    int departamentoSecundario;                    // where some of it goes
    int percentualEscritorio;                      // share of the time spent on the office itself
    int minutosPorDia;                             // recorded time on a working day
    std::optional<std::chrono::month_day> ferias;  // first day of two weeks off
};

// Cost per hour of a user from a date on. A user records time from the first of these dates
// (Lucas's training at the office in February, before he is hired, aside).
struct HistoricoCustoDemo {
    int usuario;
    std::chrono::year_month_day data;
    int64_t centavosPorHora;
};

struct CentroCustoDemo {
    int codigo;
    const char* descricao;
};

struct DepartamentoDemo {
    int codigo;
    const char* descricao;
    std::optional<int> centroCusto;
};

struct AtividadeDemo {
    int codigo;
    const char* descricao;
    std::optional<int> departamento;
    bool interna;  // done for the office itself
};

struct ContaCustoDemo {
    int codigo;
    const char* classificacao;
    const char* descricao;
    int tipo;  // 1 group, 2 item
    std::optional<int64_t> centavosMes;  // an item's usual monthly amount; none for a group
    std::optional<int> departamento;     // an item's department; none: the whole office, or a group
};

// A fixed cost charged every month of the year from mesInicio on.
struct CustoFixoDemo {
    int conta;
    std::optional<int> departamento;  // none: a cost of the whole office
    int64_t centavos;
    unsigned mesInicio;
    unsigned mesReajuste;     // readjusted from this month on; 0 never
    int reajustePorMil;
    int oscilacaoPercentual;  // the amount varies month to month by up to this percent
    bool dobraEmDezembro;     // thirteenth salary
};

// How entries of a variable cost account are drawn.
struct CustoVariavelDemo {
    int conta;
    std::optional<int> departamento;  // the department that usually incurs it; none: any
    int64_t minimoCentavos;
    int64_t maximoCentavos;
    int peso;
};

inline constexpr int kCodigoEscritorio = 0;

inline double EmReais(int64_t centavos) { return static_cast<double>(centavos) / 100.0; }

inline constexpr std::array kEmpresasDemo{
    EmpresaDemo{1, "Panificadora Pão Dourado Ltda", 4, std::chrono::January},
    EmpresaDemo{2, "Auto Peças Rodovia Comércio Ltda", 5, std::chrono::January},
    EmpresaDemo{3, "Construtora Horizonte Engenharia Ltda", 9, std::chrono::January},
    EmpresaDemo{4, "Clínica Odontológica Sorriso Pleno Ltda", 3, std::chrono::January},
    EmpresaDemo{5, "Supermercado Boa Compra Ltda", 10, std::chrono::January},
    EmpresaDemo{6, "Transportadora Rota Sul Ltda", 7, std::chrono::January},
    EmpresaDemo{7, "Farmácia Vida e Saúde Ltda", 4, std::chrono::January},
    EmpresaDemo{8, "Restaurante Sabor Mineiro Ltda", 3, std::chrono::January},
    EmpresaDemo{9, "Mendes & Associados Advogados", 2, std::chrono::January},
    EmpresaDemo{10, "Metalúrgica Aço Forte Indústria e Comércio Ltda", 8, std::chrono::January},
    EmpresaDemo{11, "Calçados Passo Firme Ltda", 3, std::chrono::January},
    EmpresaDemo{12, "Agropecuária Campo Verde Ltda", 6, std::chrono::January},
    EmpresaDemo{13, "Imobiliária Casa Nova Ltda", 2, std::chrono::January},
    EmpresaDemo{14, "Nuvem Azul Tecnologia em Sistemas Ltda", 3, std::chrono::January},
    EmpresaDemo{15, "Academia Corpo em Movimento Ltda", 2, std::chrono::January},
    EmpresaDemo{16, "Distribuidora de Bebidas Serra Gelada Ltda", 7, std::chrono::January},
    EmpresaDemo{17, "Papelaria e Livraria Saber Ltda", 2, std::chrono::January},
    EmpresaDemo{18, "Oficina Mecânica Motor Bom Ltda", 2, std::chrono::January},
    EmpresaDemo{19, "Associação Comercial de Vila Nova", 1, std::chrono::April},
    EmpresaDemo{20, "Luz Forte Materiais Elétricos Ltda", 5, std::chrono::January},
};

inline constexpr std::array kEstabsDemo{
    EstabDemo{1, 1, "Matriz"},
    EstabDemo{1, 2, "Filial Centro"},
    EstabDemo{2, 1, "Matriz"},
    EstabDemo{2, 2, "Filial Anchieta"},
    EstabDemo{2, 3, "Filial Marginal"},
    EstabDemo{3, 1, "Matriz"},
    EstabDemo{3, 2, "Canteiro Jardim Europa"},
    EstabDemo{4, 1, "Matriz"},
    EstabDemo{5, 1, "Loja Centro"},
    EstabDemo{5, 2, "Loja Vila Nova"},
    EstabDemo{5, 3, "Centro de Distribuição"},
    EstabDemo{6, 1, "Matriz"},
    EstabDemo{6, 2, "Filial Curitiba"},
    EstabDemo{7, 1, "Matriz"},
    EstabDemo{7, 2, "Filial Rodoviária"},
    EstabDemo{8, 1, "Matriz"},
    EstabDemo{9, 1, "Matriz"},
    EstabDemo{10, 1, "Fábrica"},
    EstabDemo{10, 2, "Depósito"},
    EstabDemo{11, 1, "Matriz"},
    EstabDemo{11, 2, "Loja Shopping"},
    EstabDemo{12, 1, "Fazenda Santa Rita"},
    EstabDemo{12, 2, "Loja Agropecuária"},
    EstabDemo{12, 3, "Armazém"},
    EstabDemo{13, 1, "Matriz"},
    EstabDemo{14, 1, "Matriz"},
    EstabDemo{15, 1, "Unidade Centro"},
    EstabDemo{15, 2, "Unidade Bairro Alto"},
    EstabDemo{16, 1, "Matriz"},
    EstabDemo{16, 2, "Depósito Rodovia"},
    EstabDemo{17, 1, "Matriz"},
    EstabDemo{18, 1, "Matriz"},
    EstabDemo{19, 1, "Sede"},
    EstabDemo{20, 1, "Matriz"},
    EstabDemo{20, 2, "Filial Industrial"},
};

// Company 13 has a configuration without margin; company 17 has none at all.
inline constexpr std::array kMargensDemo{
    MargemDemo{1, 25.0},  MargemDemo{2, 30.0},  MargemDemo{3, 18.5},       MargemDemo{4, 35.0},
    MargemDemo{5, 20.0},  MargemDemo{6, 22.0},  MargemDemo{7, 28.0},       MargemDemo{8, 30.0},
    MargemDemo{9, 40.0},  MargemDemo{10, 15.0}, MargemDemo{11, 30.0},      MargemDemo{12, 20.0},
    MargemDemo{13, std::nullopt}, MargemDemo{14, 35.0}, MargemDemo{15, 30.0}, MargemDemo{16, 17.5},
    MargemDemo{18, 32.5}, MargemDemo{19, 10.0}, MargemDemo{20, 25.0},
};

// The last user is the system's technical-support account, which the cost reports leave out.
inline constexpr std::array kUsuariosDemo{
    UsuarioDemo{1, "MARCIA", "Márcia Helena Duarte", 1, 5, 25, 480, std::chrono::July / 7},
    UsuarioDemo{2, "ROBERTO", "Roberto Carlos Nogueira", 1, 2, 12, 480, std::chrono::January / 13},
    UsuarioDemo{3, "JULIANA", "Juliana Ferreira Lima", 2, 1, 10, 480, std::chrono::October / 6},
    UsuarioDemo{4, "PAULO", "Paulo Sérgio Andrade", 2, 4, 10, 480, std::chrono::August / 4},
    UsuarioDemo{5, "FERNANDA", "Fernanda Alves Costa", 3, 2, 10, 480, std::chrono::November / 3},
    UsuarioDemo{6, "LUCAS", "Lucas Mendes Rocha", 3, 5, 12, 480, std::nullopt},
    UsuarioDemo{7, "BEATRIZ", "Beatriz Santos Oliveira", 4, 6, 22, 480, std::chrono::September / 15},
    UsuarioDemo{8, "SUPORTE#Q", "Suporte Técnico do Sistema", 5, 5, 70, 90, std::nullopt},
};

inline constexpr std::array kHistoricoCustoDemo{
    HistoricoCustoDemo{1, std::chrono::year{2024} / 1 / 2, 16500},
    HistoricoCustoDemo{1, std::chrono::year{2025} / 5 / 1, 17500},
    HistoricoCustoDemo{2, std::chrono::year{2024} / 1 / 2, 8250},
    HistoricoCustoDemo{2, std::chrono::year{2025} / 5 / 1, 8700},
    HistoricoCustoDemo{2, std::chrono::year{2025} / 9 / 1, 9500},
    HistoricoCustoDemo{3, std::chrono::year{2024} / 1 / 2, 6800},
    HistoricoCustoDemo{3, std::chrono::year{2025} / 5 / 1, 7175},
    HistoricoCustoDemo{4, std::chrono::year{2023} / 3 / 1, 6140},
    HistoricoCustoDemo{4, std::chrono::year{2024} / 5 / 1, 6420},
    HistoricoCustoDemo{4, std::chrono::year{2025} / 5 / 1, 6770},
    HistoricoCustoDemo{5, std::chrono::year{2024} / 1 / 2, 7200},
    HistoricoCustoDemo{5, std::chrono::year{2025} / 5 / 1, 7600},
    HistoricoCustoDemo{6, std::chrono::year{2025} / 3 / 10, 4550},
    HistoricoCustoDemo{7, std::chrono::year{2024} / 1 / 2, 5300},
    HistoricoCustoDemo{7, std::chrono::year{2025} / 5 / 1, 5590},
    HistoricoCustoDemo{8, std::chrono::year{2024} / 1 / 2, 3800},
};

// The office's cost centres, registered under company 0.
inline constexpr std::array kCentrosCustoDemo{
    CentroCustoDemo{1, "Produção"},
    CentroCustoDemo{2, "Societário"},
    CentroCustoDemo{3, "Administração"},
};

inline constexpr std::array kDepartamentosDemo{
    DepartamentoDemo{1, "Contábil", 1},
    DepartamentoDemo{2, "Fiscal", 1},
    DepartamentoDemo{3, "Departamento Pessoal", 1},
    DepartamentoDemo{4, "Legalização e Societário", 2},
    DepartamentoDemo{5, "Administrativo", 3},
    DepartamentoDemo{6, "Financeiro", std::nullopt},
};

inline constexpr std::array kAtividadesDemo{
    AtividadeDemo{1, "Conciliação bancária", 1, false},
    AtividadeDemo{2, "Lançamentos contábeis", 1, false},
    AtividadeDemo{3, "Balancetes e demonstrações contábeis", 1, false},
    AtividadeDemo{4, "ECD e ECF", 1, false},
    AtividadeDemo{5, "Escrituração de notas fiscais", 2, false},
    AtividadeDemo{6, "Apuração de impostos", 2, false},
    AtividadeDemo{7, "Obrigações acessórias (SPED)", 2, false},
    AtividadeDemo{8, "Folha de pagamento", 3, false},
    AtividadeDemo{9, "Admissões e rescisões", 3, false},
    AtividadeDemo{10, "eSocial e FGTS Digital", 3, false},
    AtividadeDemo{11, "Alterações contratuais", 4, false},
    AtividadeDemo{12, "Certidões, alvarás e licenças", 4, false},
    AtividadeDemo{13, "Atendimento a clientes", 5, false},
    AtividadeDemo{14, "Arquivo e digitalização", 5, true},
    AtividadeDemo{15, "Cobrança de honorários", 6, true},
    AtividadeDemo{16, "Contas a pagar e a receber", 6, true},
    AtividadeDemo{17, "Reuniões e treinamentos", std::nullopt, true},
};

inline constexpr std::array kContasCustoDemo{
    ContaCustoDemo{1, "1", "Despesas Fixas", 1, std::nullopt, std::nullopt},
    ContaCustoDemo{2, "1.01", "Pessoal", 1, std::nullopt, std::nullopt},
    ContaCustoDemo{3, "1.01.001", "Salários e ordenados", 2, 4680000, 5},
    ContaCustoDemo{4, "1.01.002", "Encargos sociais (INSS e FGTS)", 2, 1690000, 3},
    ContaCustoDemo{5, "1.01.003", "Vale-transporte e vale-refeição", 2, 1020000, 3},
    ContaCustoDemo{6, "1.02", "Ocupação e Infraestrutura", 1, std::nullopt, std::nullopt},
    ContaCustoDemo{7, "1.02.001", "Aluguel e condomínio", 2, 850000, 5},
    ContaCustoDemo{8, "1.02.002", "Energia elétrica", 2, 115000, std::nullopt},
    ContaCustoDemo{9, "1.02.003", "Internet e telefonia", 2, 62000, 5},
    ContaCustoDemo{10, "1.02.004", "Licenças de software", 2, 239000, 1},
    ContaCustoDemo{11, "2", "Despesas Variáveis", 1, std::nullopt, std::nullopt},
    ContaCustoDemo{12, "2.01", "Despesas com Clientes", 1, std::nullopt, std::nullopt},
    ContaCustoDemo{13, "2.01.001", "Custas de cartório e autenticações", 2, 120000, 4},
    ContaCustoDemo{14, "2.01.002", "Correios e motoboy", 2, 95000, 6},
    ContaCustoDemo{15, "2.01.003", "Certificados digitais", 2, 46000, 4},
    ContaCustoDemo{16, "2.01.004", "Cópias e material de expediente", 2, 38000, 6},
    ContaCustoDemo{17, "2.01.005", "Taxas da Junta Comercial", 2, 150000, 4},
};

// Payroll is readjusted in May and doubles in December; the rent is readjusted in August.
// The Departamento Pessoal grows by one employee in March.
inline constexpr std::array kCustosFixosDemo{
    CustoFixoDemo{3, 1, 1480000, 1, 5, 55, 0, true},
    CustoFixoDemo{3, 2, 1120000, 1, 5, 55, 0, true},
    CustoFixoDemo{3, 3, 960000, 1, 5, 55, 0, true},
    CustoFixoDemo{3, 3, 290000, 3, 5, 55, 0, true},
    CustoFixoDemo{3, 4, 430000, 1, 5, 55, 0, true},
    CustoFixoDemo{3, 5, 390000, 1, 5, 55, 0, true},
    CustoFixoDemo{3, 6, 410000, 1, 5, 55, 0, true},
    CustoFixoDemo{4, 1, 544640, 1, 5, 55, 0, true},
    CustoFixoDemo{4, 2, 412160, 1, 5, 55, 0, true},
    CustoFixoDemo{4, 3, 353280, 1, 5, 55, 0, true},
    CustoFixoDemo{4, 3, 106720, 3, 5, 55, 0, true},
    CustoFixoDemo{4, 4, 158240, 1, 5, 55, 0, true},
    CustoFixoDemo{4, 5, 143520, 1, 5, 55, 0, true},
    CustoFixoDemo{4, 6, 150880, 1, 5, 55, 0, true},
    CustoFixoDemo{5, 1, 240000, 1, 0, 0, 0, false},
    CustoFixoDemo{5, 2, 180000, 1, 0, 0, 0, false},
    CustoFixoDemo{5, 3, 180000, 1, 0, 0, 0, false},
    CustoFixoDemo{5, 3, 60000, 3, 0, 0, 0, false},
    CustoFixoDemo{5, 4, 60000, 1, 0, 0, 0, false},
    CustoFixoDemo{5, 5, 60000, 1, 0, 0, 0, false},
    CustoFixoDemo{5, 6, 60000, 1, 0, 0, 0, false},
    CustoFixoDemo{7, std::nullopt, 850000, 1, 8, 42, 0, false},
    CustoFixoDemo{8, std::nullopt, 115000, 1, 0, 0, 18, false},
    CustoFixoDemo{9, std::nullopt, 62000, 1, 0, 0, 0, false},
    CustoFixoDemo{10, 1, 69000, 1, 0, 0, 0, false},
    CustoFixoDemo{10, 2, 69000, 1, 0, 0, 0, false},
    CustoFixoDemo{10, 3, 69000, 1, 0, 0, 0, false},
    CustoFixoDemo{10, std::nullopt, 32000, 1, 0, 0, 0, false},
};

inline constexpr std::array kCustosVariaveisDemo{
    CustoVariavelDemo{13, 4, 850, 12000, 5},
    CustoVariavelDemo{14, std::nullopt, 1200, 6500, 6},
    CustoVariavelDemo{15, 4, 18000, 28000, 1},
    CustoVariavelDemo{16, std::nullopt, 300, 4500, 6},
    CustoVariavelDemo{17, 4, 5400, 48000, 2},
};

// Whether the user records time on the day: hired by then (the first cost in the history)
// and not on vacation.
bool TrabalhaNoDia(const UsuarioDemo& usuario, std::chrono::year_month_day dia);

// Writes every master-data table.
void GravarCadastrosDemo(sqlite3* db);
