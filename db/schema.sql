-- The office database as the management reports read it.
-- Dates are ISO text 'yyyy-mm-dd'; money is NUMERIC(15,2), margins NUMERIC(15,4); recorded
-- time is whole seconds. Company code 0 is the office itself: it has no row in EMPRESA, so the
-- company columns of the movement tables that admit the office carry no foreign key.

CREATE TABLE EMPRESA (
    CODIGOEMPRESA INTEGER NOT NULL PRIMARY KEY CHECK (CODIGOEMPRESA > 0),
    NOMEEMPRESA   VARCHAR(100) NOT NULL
);

CREATE TABLE ESTAB (
    CODIGOEMPRESA INTEGER NOT NULL REFERENCES EMPRESA (CODIGOEMPRESA),
    CODIGOESTAB   INTEGER NOT NULL,
    APELIDOESTAB  VARCHAR(60) NOT NULL,
    TIPOINSCR     INTEGER,      -- federal registration: 1 CNPJ, 2 CPF, 3 CEI
    INSCRFEDERAL  VARCHAR(20),  -- as stored, with or without punctuation
    PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB)
);

-- Profit margin (percent) per client company; a row may leave the margin empty.
CREATE TABLE CFGEMPRESAORG (
    CODIGOEMPRESA INTEGER NOT NULL PRIMARY KEY REFERENCES EMPRESA (CODIGOEMPRESA),
    MARGEMLUCRO   NUMERIC(15,4)
);

-- A user whose NOMEUSUARIO ends in '#Q' is a technical account that the cost reports leave out.
CREATE TABLE USUARIO (
    CODIGOUSUARIO    INTEGER NOT NULL PRIMARY KEY,
    NOMEUSUARIO      VARCHAR(30) NOT NULL UNIQUE,
    NOMEUSUARIOCOMPL VARCHAR(100) NOT NULL,
    CUSTOHORA        NUMERIC(15,2)
);

-- Cost per hour of a user from DATAHISTORICO on.
CREATE TABLE USUARIOHISTORICO (
    CODIGOUSUARIO INTEGER NOT NULL REFERENCES USUARIO (CODIGOUSUARIO),
    DATAHISTORICO DATE NOT NULL,
    CUSTOHORA     NUMERIC(15,2) NOT NULL,
    PRIMARY KEY (CODIGOUSUARIO, DATAHISTORICO)
);

-- Cost centres belong to a company; the office's departments use those of company 0.
CREATE TABLE CENTROCUSTO (
    CODIGOEMPRESA     INTEGER NOT NULL,
    CODIGOCENTROCUSTO INTEGER NOT NULL,
    DESCRCENTROCUSTO  VARCHAR(60) NOT NULL,
    PRIMARY KEY (CODIGOEMPRESA, CODIGOCENTROCUSTO)
);

CREATE TABLE DEPARTAMENTOESCRIT (
    CODIGODPTOESCRIT  INTEGER NOT NULL PRIMARY KEY,
    DESCRDPTOESCRIT   VARCHAR(50) NOT NULL,
    CODIGOEMPRESA     INTEGER NOT NULL DEFAULT 0,
    CODIGOCENTROCUSTO INTEGER,
    FOREIGN KEY (CODIGOEMPRESA, CODIGOCENTROCUSTO) REFERENCES CENTROCUSTO (CODIGOEMPRESA, CODIGOCENTROCUSTO)
);

-- An activity's department is the department of the time, prints and costs recorded against it.
CREATE TABLE ATIVIDADE (
    CODIGOATIVIDADE  INTEGER NOT NULL PRIMARY KEY,
    DESCRATIVIDADE   VARCHAR(60) NOT NULL,
    CODIGODPTOESCRIT INTEGER REFERENCES DEPARTAMENTOESCRIT (CODIGODPTOESCRIT)
);

-- Time recorded by a user for a company (0 = the office's own time), in whole seconds.
CREATE TABLE TEMPOUSO (
    SEQTEMPOUSO     INTEGER NOT NULL PRIMARY KEY,
    CODIGOUSUARIO   INTEGER NOT NULL REFERENCES USUARIO (CODIGOUSUARIO),
    CODIGOEMPRESA   INTEGER NOT NULL,
    CODIGOATIVIDADE INTEGER REFERENCES ATIVIDADE (CODIGOATIVIDADE),
    DATAUSO         DATE NOT NULL,
    TEMPOUSO        INTEGER NOT NULL CHECK (TEMPOUSO >= 0)
);
CREATE INDEX IDX_TEMPOUSO_DATA ON TEMPOUSO (DATAUSO, CODIGOEMPRESA);
CREATE INDEX IDX_TEMPOUSO_EMPRESA ON TEMPOUSO (CODIGOEMPRESA, DATAUSO);

-- Pages of reports printed by a user for a company (0 = the office).
CREATE TABLE IMPRESSAORELAT (
    SEQIMPRESSAORELAT INTEGER NOT NULL PRIMARY KEY,
    DATAIMPRESSAO     DATE NOT NULL,
    CODIGOEMPRESA     INTEGER NOT NULL,
    CODIGOATIVIDADE   INTEGER REFERENCES ATIVIDADE (CODIGOATIVIDADE),
    CODIGOUSUARIO     INTEGER NOT NULL REFERENCES USUARIO (CODIGOUSUARIO),
    QTDEPAGINA        INTEGER NOT NULL CHECK (QTDEPAGINA > 0)
);
CREATE INDEX IDX_IMPRESSAORELAT_DATA ON IMPRESSAORELAT (DATAIMPRESSAO, CODIGOEMPRESA);

-- The office's cost accounts in a dotted classification tree: TIPOCUSTOESCRIT 1 is a group
-- (title) row, 2 an item that takes amounts. An item may give its usual monthly amount
-- (VALORCUSTO) and the office department it is charged to (CODIGODPTOESCRIT; none: the whole
-- office); a group row leaves both empty, its amount being the sum of the items under it.
CREATE TABLE CUSTOESCRIT (
    CODIGOCUSTOESCRIT  INTEGER NOT NULL PRIMARY KEY,
    DESCRCUSTOESCRIT   VARCHAR(60) NOT NULL,
    CLASSIFCUSTOESCRIT VARCHAR(30) NOT NULL UNIQUE,
    TIPOCUSTOESCRIT    INTEGER NOT NULL CHECK (TIPOCUSTOESCRIT IN (1, 2)),
    VALORCUSTO         NUMERIC(15,2),
    CODIGODPTOESCRIT   INTEGER REFERENCES DEPARTAMENTOESCRIT (CODIGODPTOESCRIT),
    CHECK (TIPOCUSTOESCRIT = 2 OR (VALORCUSTO IS NULL AND CODIGODPTOESCRIT IS NULL))
);

-- Fixed office costs per cost account and office department (none: the whole office) for the
-- competence month that starts on DATACUSTO. Read by the office cost listings, the cost table
-- and the cost data module.
CREATE TABLE CUSTOESCRITFIXO (
    SEQCUSTOESCRITFIXO INTEGER NOT NULL PRIMARY KEY,
    DATACUSTO          DATE NOT NULL CHECK (DATACUSTO LIKE '____-__-01'),
    CODIGOCUSTOESCRIT  INTEGER NOT NULL REFERENCES CUSTOESCRIT (CODIGOCUSTOESCRIT),
    CODIGODPTOESCRIT   INTEGER REFERENCES DEPARTAMENTOESCRIT (CODIGODPTOESCRIT),
    VALORCUSTO         NUMERIC(15,2) NOT NULL
);
CREATE INDEX IDX_CUSTOESCRITFIXO_DATA ON CUSTOESCRITFIXO (DATACUSTO, CODIGOCUSTOESCRIT);

-- Variable office costs: entries charged to a client company on a date.
CREATE TABLE CUSTOESCRITAPONT (
    SEQCUSTOESCRITAPONT INTEGER NOT NULL PRIMARY KEY,
    DATACUSTO           DATE NOT NULL,
    CODIGOEMPRESA       INTEGER NOT NULL REFERENCES EMPRESA (CODIGOEMPRESA),
    CODIGOCUSTOESCRIT   INTEGER NOT NULL REFERENCES CUSTOESCRIT (CODIGOCUSTOESCRIT),
    CODIGODPTOESCRIT    INTEGER REFERENCES DEPARTAMENTOESCRIT (CODIGODPTOESCRIT),
    CODIGOATIVIDADE     INTEGER REFERENCES ATIVIDADE (CODIGOATIVIDADE),
    TOTALCUSTO          NUMERIC(15,2) NOT NULL
);
CREATE INDEX IDX_CUSTOESCRITAPONT_DATA ON CUSTOESCRITAPONT (DATACUSTO, CODIGOEMPRESA);

-- Bookkeeping entries that the accounting modules produced, counted per day, company and
-- establishment, user (0 = the system's administrator, who has no row in USUARIO), module
-- sub-division and origin: ORIGEMLANCAMENTO 1 automatic, 2 typed, 3 imported. An automatic
-- entry names in CODIGOMODULOORIGEM the module it came from (empty when unknown). The office
-- department that processed the entries gives the entries processed per company and
-- department. Read by the entry-count data module (entry-count listings, matrices, monthly
-- counts and charts) and by the office cost table.
CREATE TABLE LANCAMENTOMODULO (
    SEQLANCAMENTOMODULO INTEGER NOT NULL PRIMARY KEY,
    DATALANCAMENTO      DATE NOT NULL,
    CODIGOEMPRESA       INTEGER NOT NULL,
    CODIGOESTAB         INTEGER NOT NULL,
    CODIGOUSUARIO       INTEGER NOT NULL,
    CODIGOMODULO        INTEGER NOT NULL CHECK (CODIGOMODULO > 0),
    ORIGEMLANCAMENTO    INTEGER NOT NULL CHECK (ORIGEMLANCAMENTO IN (1, 2, 3)),
    CODIGOMODULOORIGEM  VARCHAR(30),
    CODIGODPTOESCRIT    INTEGER REFERENCES DEPARTAMENTOESCRIT (CODIGODPTOESCRIT),
    QTDELANCAMENTO      INTEGER NOT NULL CHECK (QTDELANCAMENTO > 0),
    FOREIGN KEY (CODIGOEMPRESA, CODIGOESTAB) REFERENCES ESTAB (CODIGOEMPRESA, CODIGOESTAB)
);
CREATE INDEX IDX_LANCAMENTOMODULO_DATA ON LANCAMENTOMODULO (DATALANCAMENTO, CODIGOEMPRESA);

-- The entry counts of LANCAMENTOMODULO with the main module of each sub-division
-- (CODIGOMODULOPRINCIPAL), folded by the bands of the module codes: 1-19 CTB (1), 20-39 CTR (6),
-- 40-59 FIS (4), 60-79 FPA (2), 80-99 INV (3), 100-119 PAT (12), 120-139 PRO (13); a code
-- outside every band is its own main module. Read by the cost-control reports.
CREATE VIEW LANCAMENTOMODULOPRINCIPAL AS
SELECT L.*,
       CASE WHEN L.CODIGOMODULO BETWEEN 1 AND 19 THEN 1
            WHEN L.CODIGOMODULO BETWEEN 20 AND 39 THEN 6
            WHEN L.CODIGOMODULO BETWEEN 40 AND 59 THEN 4
            WHEN L.CODIGOMODULO BETWEEN 60 AND 79 THEN 2
            WHEN L.CODIGOMODULO BETWEEN 80 AND 99 THEN 3
            WHEN L.CODIGOMODULO BETWEEN 100 AND 119 THEN 12
            WHEN L.CODIGOMODULO BETWEEN 120 AND 139 THEN 13
            ELSE L.CODIGOMODULO END AS CODIGOMODULOPRINCIPAL
FROM LANCAMENTOMODULO L;

-- Complexity of the work a client company gives an office department: a weight around 1
-- (1.5 = half as much work again as usual) that the office cost table applies to the
-- company's share of the costs when it computes the amount to charge. A company or
-- department without a row has no complexity.
CREATE TABLE COMPLEXIDADEEMPRESADPTO (
    CODIGOEMPRESA    INTEGER NOT NULL REFERENCES EMPRESA (CODIGOEMPRESA),
    CODIGODPTOESCRIT INTEGER NOT NULL REFERENCES DEPARTAMENTOESCRIT (CODIGODPTOESCRIT),
    COMPLEXIDADE     NUMERIC(15,4) NOT NULL CHECK (COMPLEXIDADE > 0),
    PRIMARY KEY (CODIGOEMPRESA, CODIGODPTOESCRIT)
);

-- ---- Tasks of the office ----

-- The office's tasks in a dotted classification tree (CLASSIFTAREFA, which may be empty):
-- TIPOTAREFA 1 is a title row that names a branch and is never moved, 2 a task. The schedule:
-- PERIODOTAREFA the periodicity (0 undefined, 1 weekly, 2 every ten days, 3 fortnightly,
-- 4 monthly), PERIODOTAREFAMES the months it falls due ("1;4;7;10"), PERIODOTAREFADIA the day
-- of the period, VCTOSABDOMFER what a due date on a Saturday, Sunday or holiday does (0 none,
-- 1 brought forward, 2 put off); DESCRTAREFARESUM is the short heading of a task column,
-- CAMPOTAREFA the task's stored parameter list (may be empty), PREVISAOHORA the forecast in
-- minutes. Values are stored as entered, out-of-range ones too. Read by the task movement
-- summaries and analytic lists (with their classification title tree), the task registers,
-- the statements of task situations and the task charts.
CREATE TABLE TAREFA (
    CODIGOTAREFA     INTEGER NOT NULL PRIMARY KEY,
    DESCRTAREFA      VARCHAR(100) NOT NULL,
    DESCRTAREFARESUM VARCHAR(20),
    CLASSIFTAREFA    VARCHAR(30) NOT NULL,
    TIPOTAREFA       INTEGER NOT NULL,
    PERIODOTAREFA    INTEGER,
    PERIODOTAREFAMES VARCHAR(40),
    PERIODOTAREFADIA VARCHAR(10),
    VCTOSABDOMFER    INTEGER,
    CAMPOTAREFA      TEXT,
    PREVISAOHORA     INTEGER
);
CREATE INDEX IDX_TAREFA_TIPO_CLASSIF ON TAREFA (TIPOTAREFA, CLASSIFTAREFA);

-- The tasks an establishment has, with the user responsible for them (null: nobody; 0: the
-- system's administrator, who has no row in USUARIO, so the column has no foreign key). Read
-- by the task movement summaries and analytic lists (the responsible user), the task
-- registers and the statements of task situations.
CREATE TABLE TAREFAESTAB (
    CODIGOEMPRESA     INTEGER NOT NULL,
    CODIGOESTAB       INTEGER NOT NULL,
    CODIGOTAREFA      INTEGER NOT NULL REFERENCES TAREFA (CODIGOTAREFA),
    CODIGOUSUARIORESP INTEGER,
    PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA),
    FOREIGN KEY (CODIGOEMPRESA, CODIGOESTAB) REFERENCES ESTAB (CODIGOEMPRESA, CODIGOESTAB)
);
CREATE INDEX IDX_TAREFAESTAB_TAREFA ON TAREFAESTAB (CODIGOTAREFA);

-- A task carried out (or not) for a company and establishment on a date: SITUACTAREFA 1 done,
-- 0 not done, 2 a further state that the company and task lists count as done and the
-- per-user lists as not done, null not stated (not done). CODIGOUSUARIORESP is the user who
-- recorded the movement. Company 0 (the office) is admitted, so the company columns carry no
-- foreign key. Read by the task movement summaries and analytic lists, the statements of task
-- situations and the task charts.
CREATE TABLE MOVIMENTOTAREFA (
    SEQMOVIMENTOTAREFA INTEGER NOT NULL PRIMARY KEY,
    CODIGOEMPRESA      INTEGER NOT NULL,
    CODIGOESTAB        INTEGER NOT NULL,
    CODIGOTAREFA       INTEGER NOT NULL REFERENCES TAREFA (CODIGOTAREFA),
    DATATAREFA         DATE NOT NULL,
    SITUACTAREFA       INTEGER,
    CODIGOUSUARIORESP  INTEGER
);
CREATE INDEX IDX_MOVIMENTOTAREFA_DATA ON MOVIMENTOTAREFA (DATATAREFA, CODIGOEMPRESA);
-- Fees: the monthly fee the office charges a client company, from the competence month that
-- starts on DATAHONORARIO on, until a later row readjusts it. Read by the monthly follow-ups of
-- cost and time, which show the fee in force in the last month of their period.
CREATE TABLE HONORARIOEMPRESA (
    CODIGOEMPRESA  INTEGER NOT NULL REFERENCES EMPRESA (CODIGOEMPRESA),
    DATAHONORARIO  DATE NOT NULL CHECK (DATAHONORARIO LIKE '____-__-01'),
    VALORHONORARIO NUMERIC(15,2) NOT NULL CHECK (VALORHONORARIO >= 0),
    PRIMARY KEY (CODIGOEMPRESA, DATAHONORARIO)
);
-- Document control. TIPODOCTO lists the kinds of document the office controls for its
-- clients; DOCTOESTAB holds one document of an establishment: its due date (may be empty),
-- the issue date (empty until issued) and the days before the due date when it is issued;
-- SOLICITADO 1 when the document is requested from the client, 0 when not, with the date the
-- requested document came in (empty while pending). Read by the document listings (documents
-- due, requested and issued, per establishment and per document type).
CREATE TABLE TIPODOCTO (
    CODIGOTIPODOCTO INTEGER NOT NULL PRIMARY KEY,
    DESCRTIPODOCTO  VARCHAR(60) NOT NULL
);

CREATE TABLE DOCTOESTAB (
    SEQDOCTOESTAB    INTEGER NOT NULL PRIMARY KEY,
    CODIGOEMPRESA    INTEGER NOT NULL,
    CODIGOESTAB      INTEGER NOT NULL,
    CODIGOTIPODOCTO  INTEGER NOT NULL REFERENCES TIPODOCTO (CODIGOTIPODOCTO),
    DATAVCTODOCTO    DATE,
    DATAEMISSAO      DATE,
    DIASEMISSAODOCTO INTEGER,
    SOLICITADO       INTEGER NOT NULL DEFAULT 0,
    DATASOLICDOCTO   DATE,
    OBSERVSOLIC      VARCHAR(200),
    FOREIGN KEY (CODIGOEMPRESA, CODIGOESTAB) REFERENCES ESTAB (CODIGOEMPRESA, CODIGOESTAB)
);
CREATE INDEX IDX_DOCTOESTAB_ESTAB ON DOCTOESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTIPODOCTO);
CREATE INDEX IDX_DOCTOESTAB_TIPO ON DOCTOESTAB (CODIGOTIPODOCTO, CODIGOEMPRESA, CODIGOESTAB);
