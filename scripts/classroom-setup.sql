-- SPDX-FileCopyrightText: 2026 The Pelorin developers
-- SPDX-License-Identifier: GPL-3.0-or-later
--
-- Pelorin's classroom record on a school's PostgreSQL (13 or newer). Run once,
-- as the database's owner or a superuser, in the database the classroom
-- computers will use:
--     psql -v ON_ERROR_STOP=1 -d pelorin -f classroom-setup.sql
-- It makes the schema "pelorin" and two roles without a login:
--     pelorin_classroom  what a classroom computer may do: add games and
--                        planes, read the class list and the children's tries
--     pelorin_teacher    reads everything and keeps the class list
-- Give them to login roles of your own, for example:
--     CREATE ROLE room_a LOGIN IN ROLE pelorin_classroom;
--     CREATE ROLE teacher LOGIN IN ROLE pelorin_teacher;
-- and set their passwords with psql's \password, never in a file of Pelorin's.

BEGIN;

CREATE SCHEMA pelorin;

-- The game writes only to a schema that names it and whose version it knows.
CREATE TABLE pelorin.schema_version (
    application text PRIMARY KEY,
    version integer NOT NULL
);
INSERT INTO pelorin.schema_version (application, version) VALUES ('pelorin-classroom', 1);

CREATE TABLE pelorin.players (
    id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    name text NOT NULL UNIQUE
        CHECK (char_length(name) BETWEEN 1 AND 20 AND name !~ '[[:cntrl:]]' AND btrim(name) <> ''),
    -- The time within which a right answer counts as fluent: 3, 6 or 12 s.
    fluent_ms integer NOT NULL DEFAULT 6000 CHECK (fluent_ms IN (3000, 6000, 12000)),
    added_at timestamptz NOT NULL DEFAULT now()
);

-- A game never changes once sent: what grows with it is in its planes.
-- The ids are made on the classroom computer, so that a plane sent twice is
-- taken once.
CREATE TABLE pelorin.games (
    id uuid PRIMARY KEY,
    player_id uuid NOT NULL REFERENCES pelorin.players(id) ON DELETE CASCADE,
    mode smallint NOT NULL CHECK (mode BETWEEN 1 AND 99),
    started_at timestamptz NOT NULL,
    computer text NOT NULL CHECK (char_length(computer) <= 64),
    received_at timestamptz NOT NULL DEFAULT now()
);

CREATE TABLE pelorin.planes (
    id uuid PRIMARY KEY,
    game_id uuid NOT NULL REFERENCES pelorin.games(id) ON DELETE CASCADE,
    -- The game's player again, for the child's history without a join.
    player_id uuid NOT NULL REFERENCES pelorin.players(id) ON DELETE CASCADE,
    number integer NOT NULL CHECK (number >= 1),
    question text NOT NULL CHECK (char_length(question) <= 16),
    answer text NOT NULL CHECK (char_length(answer) <= 8),
    launched_at timestamptz NOT NULL,
    -- From take-off to the right answer; null when never answered.
    answer_ms integer CHECK (answer_ms >= 0),
    wrong_keys smallint NOT NULL CHECK (wrong_keys >= 0),
    -- What had been typed at each wrong key.
    wrong_typed text[] NOT NULL DEFAULT '{}' CHECK (cardinality(wrong_typed) <= 1000),
    crashed boolean NOT NULL,
    -- The game's playing time (pauses left out) when this plane ended.
    game_ms bigint NOT NULL CHECK (game_ms >= 0)
);

-- A child's tries of each sum, newest last: the practice round and the
-- mastery grid on any computer, and each child's part of the overview.
CREATE INDEX planes_by_player ON pelorin.planes (player_id, question, launched_at);
-- The planes of a game (deleting a game; the game's length).
CREATE INDEX planes_by_game ON pelorin.planes (game_id);
-- The overview's recent weeks.
CREATE INDEX planes_by_time ON pelorin.planes (launched_at);
-- The week's games of the overview.
CREATE INDEX games_by_start ON pelorin.games (started_at);
CREATE INDEX games_by_player ON pelorin.games (player_id, started_at);

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'pelorin_classroom') THEN
        CREATE ROLE pelorin_classroom NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'pelorin_teacher') THEN
        CREATE ROLE pelorin_teacher NOLOGIN;
    END IF;
END
$$;

REVOKE ALL ON SCHEMA pelorin FROM PUBLIC;
GRANT USAGE ON SCHEMA pelorin TO pelorin_classroom, pelorin_teacher;
GRANT SELECT ON pelorin.schema_version TO pelorin_classroom, pelorin_teacher;

-- A classroom computer adds games and planes, and reads the class list and
-- the children's tries; it neither changes nor deletes anything, and does
-- not read the games (so the teacher's overview is the teacher's).
GRANT SELECT ON pelorin.players TO pelorin_classroom;
GRANT INSERT ON pelorin.games TO pelorin_classroom;
-- ON CONFLICT (id) reads the id it compares, and nothing else.
GRANT SELECT (id) ON pelorin.games TO pelorin_classroom;
GRANT SELECT, INSERT ON pelorin.planes TO pelorin_classroom;

-- The teacher reads everything and keeps the class list (removing a child
-- removes their games and planes, which the keys do as the tables' owner).
GRANT SELECT, INSERT, UPDATE, DELETE ON pelorin.players TO pelorin_teacher;
GRANT SELECT ON pelorin.games, pelorin.planes TO pelorin_teacher;

COMMIT;
