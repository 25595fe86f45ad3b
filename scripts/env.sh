# Shared by the scripts: where the checkout is, and ccache settings that let
# a fresh clone in another folder reuse the cache of an earlier build.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
