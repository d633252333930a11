# The benchmarks' results as one table, each figure beside its goal; run by
# bench.sh, which hands in the results with --slurpfile.

# A benchmark's time in ms: the median of the repetitions, or the one run.
def ms: .real_time * {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1000}[.time_unit];
# The result of the benchmark with these arguments, whatever follows them
# (iterations, manual time).
def result($doc; $name):
  [$doc[0].benchmarks[]
   | select((.run_name | test("^" + $name + "(/|$)")) and (.aggregate_name == "median" or .run_type == "iteration"))]
  | first;
def num($digits): (. * pow(10; $digits) | round) / pow(10; $digits) | tostring;
def verdict($ok): if $ok then "met" else "MISSED" end;
def row($figure; $measured; $goal; $verdict): "| \($figure) | \($measured) | \($goal) | \($verdict) |";
def timed($figure; $doc; $name; $goalMs):
  result($doc; $name) as $r
  | if $r == null then row($figure; "not measured"; "≤ \($goalMs) ms"; "-")
    else row($figure; "\($r | ms | num(3)) ms"; "≤ \($goalMs) ms"; verdict(($r | ms) <= $goalMs)) end;
# The slowest of the eight configurations.
def slowest($switch; $paint):
  [range(0; 8) as $c | result($windows; "ShowPatch/config:\($c)/switch:\($switch)/paint:\($paint)")
   | select(. != null) | {c: (.name | capture("config:(?<c>[0-9])").c), ms: ms}] | max_by(.ms);
def showpatch($switch; $paint; $goalMs):
  slowest($switch; $paint) as $s
  | row("ShowPatch, \(if $switch == 1 then "switching configuration" else "same configuration" end), \(if $paint == 1 then "with repaint" else "no painting" end) (slowest of 8: config \($s.c))";
        "\($s.ms | num(3)) ms"; "≤ \($goalMs) ms"; verdict($s.ms <= $goalMs));
# ShowPatch with repaint against the same counts of plain Qt controls set and
# repainted in the same run, at a zoom: the largest ratio of the eight
# configurations.
def floor($switch; $zoom):
  [range(0; 8) as $c
   | {c: $c, show: result($windows; "ShowPatch/config:\($c)/switch:\($switch)/paint:1/zoom:\($zoom)"),
      plain: result($windows; "PlainControls/config:\($c)/zoom:\($zoom)")}
   | select(.show != null and .plain != null) | {c, show: (.show | ms), plain: (.plain | ms)}
   | .ratio = .show / .plain] | max_by(.ratio) as $w
  | if $w == null then row("ShowPatch with repaint against plain Qt controls at \($zoom)%"; "not measured"; "≤ 1× (stretch ≤ 0.5×)"; "-")
    else row("ShowPatch with repaint, \(if $switch == 1 then "switching configuration" else "same configuration" end), at \($zoom)%, against as many plain Qt controls set and repainted (largest of 8: config \($w.c), \($w.show | num(3)) ms against \($w.plain | num(3)) ms)";
             "\($w.ratio | num(2))×"; "≤ 1× (stretch ≤ 0.5×)"; verdict($w.ratio <= 1)) end;
# Instructions a counted step (valgrind --tool=callgrind, bench/Instructions.h),
# or of a whole process, by benchmark or program.
def counted($name): $instructions[0][$name];
def mi: if . >= 1e6 then "\(. / 1e6 | num(1)) M" else "\(. / 1e3 | num(1)) k" end;
def countedRatio($figure; $a; $b; $goal; $limit):
  if $a == null or $b == null then row("\($figure), in instructions"; "not measured"; $goal; "-")
  else row("\($figure), in instructions: \($a | mi) against \($b | mi)"; "\($a / $b | num(2))×"; $goal; verdict($a / $b <= $limit)) end;
def floorCounted($switch; $zoom):
  [range(0; 8) as $c
   | {c: $c, show: counted("ShowPatch/config:\($c)/switch:\($switch)/paint:1/zoom:\($zoom)"),
      plain: counted("PlainControls/config:\($c)/zoom:\($zoom)")}
   | select(.show != null and .plain != null) | .ratio = .show / .plain] | max_by(.ratio) as $w
  | countedRatio("ShowPatch with repaint, \(if $switch == 1 then "switching configuration" else "same configuration" end), at \($zoom)%, against as many plain Qt controls (largest of 8\(if $w then ": config \($w.c)" else "" end))";
                 $w.show; $w.plain; "≤ 1× (stretch ≤ 0.5×)"; 1);
def mb: . * 1024 / 1e6;
def roundtrip($figure; $name; $goal):
  result($roundtrip; $name) as $r
  | if $r == null then row($figure; "not measured"; "≤ \($goal) ms"; "-")
    else row("\($figure): editor's share (whole trip \($r.total_ms | num(0)) ms, wire \($r.wire_ms | num(0)) ms, window thread waiting for the device to send \($r.send_wall_ms | num(0)) ms, answer waiting for the tick \($r.tick_wait_ms | num(0)) ms)";
             "\($r | ms | num(2)) ms"; "≤ \($goal) ms"; verdict(($r | ms) <= $goal)) end;

result($log; "LogOneMoreLine/1000") as $log1
| result($log; "LogOneMoreLine/100000") as $log2
| $startup[0] as $s
| ($log2.real_time / $log1.real_time) as $logRatio
| "| Figure | Measured | Goal | |",
  "|---|---|---|---|",
  timed("Bank dump received: ProcessSysEx with the windows, with its dump files"; $windows; "ReceiveBankDump/dumps:1"; 47),
  timed("Bank dump received: ProcessSysEx with the windows, no dump files"; $windows; "ReceiveBankDump/dumps:0"; 1),
  timed("ProcessSysEx of the bank dump alone (no window), with its dump files"; $bank; "ProcessBankDump/dumps:1"; 47),
  timed("ProcessSysEx of the bank dump alone (no window), no dump files"; $bank; "ProcessBankDump/dumps:0"; 1),
  row("Bank tool: tonewright-bank convert bank.ssx bank.tnw (whole process)"; "\($banktool[0].a.wall_ms | num(1)) ms"; "≤ 47 ms";
      verdict($banktool[0].a.wall_ms <= 47)),
  showpatch(0; 0; 1), showpatch(1; 0; 1), showpatch(0; 1; 10), showpatch(1; 1; 10),
  floor(0; 100), floor(1; 100), floor(0; 200), floor(1; 200),
  floorCounted(0; 100), floorCounted(1; 100), floorCounted(0; 200), floorCounted(1; 200),
  (result($windows; "MoveOneBar") as $e
   | row("One bar moved by the user, into the record (mean of all \($e.bars) bars)"; "\($e | ms * 1000 | num(1)) µs"; "≤ 50 µs";
         verdict(($e | ms) * 1000 <= 50))),
  (result($windows; "EditOneBarByKey") as $e | result($windows; "PlainEdit") as $p
   | if $e == null or $p == null then row("One edit: a key on a bar into the record, against a plain slider into an int and a box"; "not measured"; "≤ 2×"; "-")
     else row("One edit: a key on a bar into the record \($e | ms * 1000 | num(1)) µs, a plain slider into an int and a box \($p | ms * 1000 | num(1)) µs";
              "\(($e | ms) / ($p | ms) | num(2))×"; "≤ 2×"; verdict(($e | ms) <= 2 * ($p | ms))) end),
  countedRatio("One edit: a key on a bar into the record, against a plain slider into an int and a box";
               counted("EditOneBarByKey"); counted("PlainEdit"); "≤ 2×"; 2),
  (result($windows; "MoveOneBar") as $off | result($windows; "MoveOneBarLiveAudition") as $on
   | if $on == null then row("One bar moved with Live Audition on"; "not measured"; "≤ +100 µs"; "-")
     else ((($on | ms) - ($off | ms)) * 1000) as $more
     | row("One bar moved with Live Audition on: \($on | ms * 1000 | num(1)) µs, off \($off | ms * 1000 | num(1)) µs";
           "+\($more | num(1)) µs"; "≤ +100 µs"; verdict($more <= 100)) end),
  row("Start-up to the main window visible: \($s.a.wall_ms | num(1)) ms, an empty Qt window \($s.b.wall_ms | num(1)) ms";
      "\($s.ratio | num(2))×"; "stated"; "-"),
  ($startupPlain[0] as $p
   | row("Start-up against a window of the editor's controls as plain Qt controls: \($p.b.wall_ms | num(1)) ms (itself \($p.b.wall_ms / $s.b.wall_ms | num(2))× the empty window), \($p.b.peak_kb | mb | num(1)) MB";
         "\($p.ratio | num(2))×"; "≤ 1.3× (stretch ≤ 1×)"; verdict($p.ratio <= 1.3))),
  countedRatio("Start-up against the window of plain Qt controls (whole processes)";
               counted("startup"); counted("plain"); "≤ 1.3× (stretch ≤ 1×)"; 1.3),
  row("Start-up peak memory (an empty Qt window: \($s.b.peak_kb | mb | num(1)) MB)"; "\($s.a.peak_kb | mb | num(1)) MB"; "≤ 30 MB";
      verdict(($s.a.peak_kb | mb) <= 30)),
  row("Log: one more line at 1,000 lines \($log1 | ms * 1000 | num(1)) µs, at 100,000 lines \($log2 | ms * 1000 | num(1)) µs";
      "\($logRatio | num(2))×"; "≤ 1.25×"; verdict($logRatio <= 1.25)),
  row("Log: memory per line (100,000 lines of a sent dump's bytes)"; "\($log2.kB_per_line | num(2)) kB"; "stated"; "-"),
  roundtrip("Patch Read until the patch is shown"; "PatchRead"; 5),
  roundtrip("Bank Read until patch 0 is shown"; "BankRead"; 10),
  roundtrip("Bank Read into another bank (every patch and list row changes)"; "BankReadIntoAnotherBank"; 10),
  (result($windows; "LockBank/lock:1") as $l | result($windows; "LockBank/lock:0") as $f
   | if $l == null or $f == null then row("The bank locked for a transfer and freed: the panel greyed and back, with the repaint"; "not measured"; "≤ 5 ms"; "-")
     else row("The bank locked for a transfer and freed: the panel greyed and back, with the repaint (instructions \(counted("LockBank/lock:1") // 0 | mi) and \(counted("LockBank/lock:0") // 0 | mi)), the slower of the two";
              "\([$l, $f] | map(ms) | max | num(2)) ms"; "≤ 5 ms"; verdict([$l, $f] | map(ms) | max <= 5)) end),
  (result($sends; "LiveAuditionDrag") as $d
   | if $d == null then row("A bar dragged with Live Audition on"; "not measured"; "≤ 5 ms"; "-")
     else row("A bar dragged with Live Audition on for 2 s: the window thread's longest stall (\($d.dumps | num(0)) dumps, \($d.gap_mean_ms | num(1)) ms apart on average, at least \($d.gap_min_ms | num(1)) ms, wire time \($d.wire_ms | num(1)) ms; the last one \(if $d.last_exact == 1 then "exact" else "NOT the patch as left" end))";
              "\($d.stall_ms | num(1)) ms"; "≤ 5 ms";
              verdict($d.stall_ms <= 5 and $d.last_exact == 1 and $d.gap_min_ms >= $d.wire_ms and $d.gap_mean_ms <= 1.1 * $d.wire_ms)) end),
  (result($sends; "BankWrite") as $w
   | if $w == null then row("Bank Write"; "not measured"; "≤ 1.1 × 100 × (dump wire time + write gap)"; "-")
     else row("Bank Write of 100 programs (no read-back): wall time; the window thread's longest stall \($w.stall_ms | num(1)) ms, while the dumps go \($w.stall_sending_ms | num(1)) ms (goal ≤ 5 ms)";
              "\($w.wall_ms | num(0)) ms"; "≤ \($w.goal_ms | num(0)) ms"; verdict($w.wall_ms <= $w.goal_ms and $w.stall_ms <= 5)) end),
  (["SimulatorKilled", "the simulator killed"], ["ServerStopped", "the JACK server stopped"]) as [$n, $what]
  | (result($lost; $n) as $l
     | if $l == null then row("A lost device reported, \($what)"; "not measured"; "≤ 1000 ms"; "-")
       else row("A lost device reported over JACK, from \($what) to the loss told (opened again \($l.reconnect_ms | num(0)) ms after it was back)";
                "\($l | ms | num(1)) ms"; "≤ 1000 ms"; verdict(($l | ms) <= 1000)) end),
  timed("Collection: import of 1,000 bank files (100,000 patches)"; $collection; "ImportThousandBanks"; 10000),
  (result($collection; "ImportThousandBanks") as $i | result($collection; "ReadAndHashThousandBanks") as $r
   | row("Collection: the import against reading and hashing the same files with no database (\($r | ms | num(1)) ms)";
         "\(($i | ms) / ($r | ms) | num(1))×"; "≤ 5×"; verdict(($i | ms) / ($r | ms) <= 5))),
  timed("Collection: a name search over 100,000 patches (the count and the first page)"; $collection; "FindByName"; 20),
  (result($collectionScroll; "CollectionScroll") as $c
   | if $c == null then row("Collection list scrolled through 100,000 rows: the longest frame"; "not measured"; "≤ 16 ms"; "-")
     else row("Collection list scrolled through \($c.rows) rows a page (\($c.rows_per_page) rows) at a time: the longest of \($c.frames) frames (mean \($c.mean_ms | num(2)) ms)";
              "\($c | ms | num(2)) ms"; "≤ 16 ms"; verdict(($c | ms) <= 16)) end),
  ($startupCollection[0] as $p
   | row("Start-up with a collection of 100,000 patches: \($p.a.wall_ms | num(1)) ms, with none \($p.b.wall_ms | num(1)) ms";
         "\($p.ratio | num(3))×"; "≤ 1.02×"; verdict($p.ratio <= 1.02))),
  countedRatio("Start-up with a collection of 100,000 patches against none (whole processes)";
               counted("startup-collection"); counted("startup"); "≤ 1.02×"; 1.02)
