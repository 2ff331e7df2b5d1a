// Plays the web build in headless Chromium as a phone player would: a 390x844 portrait screen at
// 3 pixels per point with touch. The first visit runs on a 9 Mbit/s link with 60 ms of latency
// and is timed to its first frame; its picture is compared with the native build's of the same
// moment at the same size. Then, by touch: the privacy question is accepted, the tutorial's two
// eggs are hatched and the two creatures merged. It checks that a hidden tab pauses the income
// and the resume counts the time away, that a rotation lays the screen out anew, that a change
// made just before a reload is kept, that the back key offers no "Leave the game?" (a page cannot
// close itself) and that the page plays offline after the first visit. It checks that the game
// draws through WebGL where the browser offers it (software with ?renderer=software) and measures
// the frame time on the field and in landscape and what the saves write per minute. The fonts only
// Japanese, Korean and Chinese need are downloaded for a Japanese player and for no English one.
//
// usage: node play.mjs URL NATIVE_EXECUTABLE STAGED_RESOURCES OUTPUT_FOLDER
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { PNG } from "pngjs";

const [url, nativeExecutable, stagedResources, outFolder] = process.argv.slice(2);
if (!url || !nativeExecutable || !stagedResources || !outFolder) {
  console.error("usage: node play.mjs URL NATIVE_EXECUTABLE STAGED_RESOURCES OUTPUT_FOLDER");
  process.exit(2);
}
const PhoneUserAgent = "Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36";
const Phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const SlowLink = { offline: false, latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 };
const StartUpLine = "Start-up finished";
const StartUpTimeoutMs = 120000;
// Seconds after the first frame at which both builds' pictures are compared.
const MomentSeconds = 6;
// Where something moves between the two runs the pictures differ; a page that draws nothing,
// at the wrong size, without its fonts or in other colours differs far more.
const LeastAlikeShare = 0.9;
const ChannelRounding = 8;  // a pixel is alike when no channel differs by more
const HiddenSeconds = 8;

const results = {};
const startedAt = Date.now();
// Each step as it begins, so that a failure shows how far the play came.
const step = (what) => console.log(`  ${((Date.now() - startedAt) / 1000).toFixed(1)} s: ${what}`);
function fail(message) {
  console.error("browser test: " + message);
  process.exitCode = 1;
  throw new Error(message);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function compare(webFile, nativeFile) {
  const web = PNG.sync.read(fs.readFileSync(webFile));
  const native = PNG.sync.read(fs.readFileSync(nativeFile));
  if (web.width !== native.width || web.height !== native.height) {
    fail(`the page drew ${web.width}x${web.height}, the native build ${native.width}x${native.height}`);
  }
  let identical = 0;
  let alike = 0;
  const colours = new Set();
  for (let i = 0; i < web.data.length; i += 4) {
    const difference = Math.max(Math.abs(web.data[i] - native.data[i]),
      Math.abs(web.data[i + 1] - native.data[i + 1]), Math.abs(web.data[i + 2] - native.data[i + 2]));
    if (difference === 0) identical++;
    if (difference <= ChannelRounding) alike++;
    if (colours.size < 64) colours.add((web.data[i] << 16) | (web.data[i + 1] << 8) | web.data[i + 2]);
  }
  const pixels = web.width * web.height;
  return { identical: identical / pixels, alike: alike / pixels, colours: colours.size };
}

const browser = await puppeteer.launch({
  executablePath: process.env.HATCHVERSE_CHROMIUM || "/usr/bin/chromium",
  headless: true,
  timeout: 120000,
  protocolTimeout: 300000,
  args: ["--no-sandbox", "--disable-dev-shm-usage", "--mute-audio", "--lang=en-US", "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"],
});
try {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({
    userAgent: PhoneUserAgent,
    viewport: Phone,
  });
  const log = [];
  page.on("console", (message) => log.push(message.text()));
  page.on("pageerror", (error) => log.push("page error: " + error.message));
  const client = await page.createCDPSession();
  await client.send("Network.enable");
  let downloaded = 0;
  client.on("Network.loadingFinished", (event) => { downloaded += event.encodedDataLength; });
  const requested = [];
  client.on("Network.requestWillBeSent", (event) => requested.push(event.request.url));

  // Scripts run in the page without counting as the player's gesture (puppeteer's evaluate
  // counts as one, which would let the sound start before any touch).
  const quiet = async (fn, ...args) => {
    const reply = await client.send("Runtime.evaluate", {
      expression: `(${fn.toString()})(...${JSON.stringify(args)})`,
      returnByValue: true, awaitPromise: true, userGesture: false,
    });
    if (reply.exceptionDetails) {
      throw new Error(reply.exceptionDetails.exception?.description || reply.exceptionDetails.text);
    }
    return reply.result.value;
  };
  const waitQuiet = async (what, fn, timeoutMs, ...args) => {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const value = await quiet(fn, ...args).catch(() => false);
      if (value) return value;
      if (Date.now() > end) {
        fail(`${what}: not within ${timeoutMs / 1000} s; the page said:\n  ${log.slice(-30).join("\n  ")}`);
      }
      await sleep(50);
    }
  };
  // What is on screen, in the page's points (where a touch lands), from the game's own probe.
  const screen = () => quiet(() => {
    if (!Module._hatchverse_describe_screen) return null;
    const seen = JSON.parse(UTF8ToString(Module._hatchverse_describe_screen()));
    const canvas = document.getElementById("canvas");
    const box = canvas.getBoundingClientRect();
    const toPage = (point) => point && [box.left + point[0] * box.width / canvas.width,
      box.top + point[1] * box.height / canvas.height];
    seen.privacyAccept = toPage(seen.privacyAccept);
    seen.tutorialPointer = toPage(seen.tutorialPointer);
    seen.units = (seen.units || []).map(toPage);
    seen.eggs = (seen.eggs || []).map(toPage);
    seen.canvas = [canvas.width, canvas.height];
    return seen;
  });
  const waitScreen = async (what, condition, timeoutMs = 30000) => {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const seen = await screen().catch((error) => ({ error: error.message }));
      if (seen && seen.error && /Target closed|crashed/.test(seen.error)) fail(`${what}: the page is gone (${seen.error})`);
      if (seen && !seen.error && condition(seen)) return seen;
      if (Date.now() > end) fail(`${what}: not within ${timeoutMs / 1000} s; the screen: ${JSON.stringify(seen)}`);
      await sleep(100);
    }
  };
  const waitForStartUp = (what) => waitQuiet(`${what}: "${StartUpLine}"`, (line) => {
    if (window.hatchverseStopped) throw new Error("stopped");
    return window.hatchverseLog && window.hatchverseLog.some((l) => l.includes(line));
  }, StartUpTimeoutMs, StartUpLine);
  const touch = (type, points) => client.send("Input.dispatchTouchEvent",
    { type, touchPoints: points.map(([x, y]) => ({ x, y })) });
  const tap = async (point) => {
    await touch("touchStart", [point]);
    await sleep(60);
    await touch("touchEnd", []);
  };
  // A finger carries the first creature onto the second, following it if it wanders.
  const dragFirstOntoSecond = async () => {
    const from = (await screen()).units[0];
    await touch("touchStart", [from]);
    await sleep(80);
    let to = from;
    for (let step = 1; step <= 12; ++step) {
      to = (await screen()).units[1] || to;
      await touch("touchMove", [[from[0] + (to[0] - from[0]) * step / 12, from[1] + (to[1] - from[1]) * step / 12]]);
      await sleep(30);
    }
    await sleep(80);
    await touch("touchEnd", []);
  };
  // How long each call of the game's frame takes, and the time between them.
  const measureFrames = (seconds) => quiet((ms) => new Promise((resolve) => {
    const loop = Browser.mainLoop;
    const original = loop.runIter;
    const costs = [];
    const intervals = [];
    let last = 0;
    loop.runIter = function (func) {
      const start = performance.now();
      if (last) intervals.push(start - last);
      last = start;
      original.call(this, func);
      costs.push(performance.now() - start);
    };
    setTimeout(() => {
      loop.runIter = original;
      const average = (list) => list.reduce((a, b) => a + b, 0) / Math.max(1, list.length);
      const sorted = [...costs].sort((a, b) => a - b);
      resolve({ count: costs.length, cost: average(costs), p95: sorted[Math.floor(sorted.length * 0.95)] || 0,
        interval: average(intervals), over20: intervals.filter((i) => i > 20).length });
    }, ms);
  }), seconds * 1000);
  const written = () => quiet(() => Module.hatchverseSaves.bytesWritten + Module.hatchverseSaves.unsavedBytes);

  await page.evaluateOnNewDocument(() => {
    window.hatchverseLog = [];
    const keep = (original) => function (...parts) {
      const line = parts.join(" ");
      if (!window.hatchverseFirstFrameAt && line.includes("First frame drawn")) {
        window.hatchverseFirstFrameAt = performance.now();
      }
      window.hatchverseLog.push(line);
      return original.apply(this, parts);
    };
    console.log = keep(console.log);
    console.warn = keep(console.warn);
    console.error = keep(console.error);
    window.addEventListener("error", () => { window.hatchverseStopped = true; });
  });

  // The first visit, on a phone's link.
  step("first visit on a 9 Mbit/s link");
  await client.send("Network.emulateNetworkConditions", SlowLink);
  await page.goto(url, { waitUntil: "load" });
  await waitForStartUp("first visit");
  results.firstFrameMs = await quiet(() => window.hatchverseFirstFrameAt);
  results.downloaded = downloaded;
  // An English player's page fetches none of the fonts only other languages need.
  const laterFiles = await quiet(() => Object.values(laterFonts.files || {}));
  const fetchedLater = requested.filter((address) => laterFiles.some((file) => address.endsWith(file)));
  if (fetchedLater.length) fail(`an English player's page downloaded ${fetchedLater.join(", ")}`);
  await client.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  const renderer = await quiet(() => window.hatchverseLog.find((l) =>
    l.includes("Drawing with SDL")) || "");
  // Where the browser offers WebGL the game draws through it, unless software was asked for.
  const software = new URL(url).searchParams.get("renderer") === "software";
  const webgl = await quiet(() => !!document.createElement("canvas").getContext("webgl"));
  const expected = software || !webgl ? "software" : "opengles2";
  if (!renderer.includes(`SDL's ${expected} renderer`)) {
    fail(`the page should draw with SDL's ${expected} renderer (WebGL ${webgl ? "offered" : "not offered"}), it says: ${renderer || "nothing"}`);
  }

  // The picture of the moment, beside the native build's at the same size.
  step("the picture beside the native build's");
  await waitQuiet("the moment of the picture", (seconds) => window.hatchverseFirstFrameAt &&
    performance.now() - window.hatchverseFirstFrameAt >= seconds * 1000, 60000, MomentSeconds);
  // Drawn and read in one task: a WebGL canvas keeps its pixels readable only until shown.
  const picture = await quiet(() => {
    Module._hatchverse_draw_now();
    const canvas = document.getElementById("canvas");
    return { width: canvas.width, height: canvas.height, data: canvas.toDataURL("image/png") };
  });
  const webShot = path.join(outFolder, "web.png");
  fs.writeFileSync(webShot, Buffer.from(picture.data.split(",")[1], "base64"));
  const nativeShot = path.join(outFolder, "native.png");
  const nativeSaves = fs.mkdtempSync(path.join(os.tmpdir(), "hatchverse-native-"));
  execFileSync(nativeExecutable, ["--headless", "--window", `${picture.width}x${picture.height}`,
    "--resources", stagedResources, "--data-dir", nativeSaves, "--seconds", String(MomentSeconds),
    "--screenshot", nativeShot], { env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy" }, stdio: "ignore" });
  fs.rmSync(nativeSaves, { recursive: true, force: true });
  const likeness = compare(webShot, nativeShot);
  if (likeness.colours < 8) fail(`the page shows only ${likeness.colours} colours: it drew nothing`);
  if (likeness.alike < LeastAlikeShare) {
    fail(`only ${(likeness.alike * 100).toFixed(1)}% of the pixels are those of the native build within ${ChannelRounding} (see ${webShot})`);
  }
  results.likeness = likeness;
  results.canvas = [picture.width, picture.height];

  // The privacy question, accepted by touch; the sound starts with that first touch.
  step("the privacy question");
  const question = await waitScreen("the privacy question", (seen) => seen.privacyAccept);
  await tap(question.privacyAccept);
  await waitScreen("the privacy question accepted", (seen) => !seen.privacyAccept);
  await waitQuiet("the sound on the first touch", () => Module.SDL2 && Module.SDL2.audioContext &&
    Module.SDL2.audioContext.state === "running", 30000);

  // The tutorial: the two eggs where it points, then the merge along its hint.
  step("the tutorial's eggs and merge");
  for (const hatched of [1, 2]) {
    const egg = await waitScreen(`the tutorial pointing at egg ${hatched}`,
      (seen) => seen.tutorialPointer && seen.eggs.length > 0, 60000);
    await sleep(600);  // as a player looks before touching
    await tap((await screen()).tutorialPointer || egg.tutorialPointer);
    await waitScreen(`egg ${hatched} hatched`, (seen) => seen.units.length === hatched, 15000);
  }
  await waitScreen("the merge hint", (seen) => seen.tutorialPointer && seen.units.length === 2, 30000);
  await sleep(600);
  await dragFirstOntoSecond();
  await waitScreen("the two creatures merged", (seen) => seen.units.length === 1, 15000);
  await page.screenshot({ path: path.join(outFolder, "merged.png") });

  // On the field: the frame time and what the saves write while the income ticks.
  step("frame time and saves on the field");
  await sleep(2000);
  const writtenBefore = await written();
  const fieldStart = Date.now();
  results.field = await measureFrames(5);
  await sleep(10000);
  results.storagePerMinute = ((await written()) - writtenBefore) * 60000 / (Date.now() - fieldStart);

  // The back key: it closes the window the merge opened ("New creature!"), and then, with
  // nothing open, offers no "Leave the game?", as a page cannot close itself.
  step("the back key");
  if ((await screen()).dialogs > 0) {
    await page.keyboard.press("Escape");
    await waitScreen("the back key closing the merge's window", (seen) => seen.dialogs === 0, 10000);
  }
  await page.keyboard.press("Escape");
  await sleep(1000);
  const afterBack = await screen();
  if (afterBack.dialogs !== 0) fail(`the back key opened a dialog in the page: ${JSON.stringify(afterBack)}`);

  // A hidden tab: no income while away, and the resume counts the time.
  step("a hidden tab");
  const rateStart = await screen();
  await sleep(3000);
  const rateEnd = await screen();
  const incomePerSecond = (Number(rateEnd.soft) - Number(rateStart.soft)) / 3;
  if (!(incomePerSecond > 0)) fail(`no income on the field: ${rateStart.soft} then ${rateEnd.soft}`);
  const other = await context.newPage();
  await other.goto("about:blank");
  await other.bringToFront();
  const hidden = await quiet(() => document.visibilityState);
  if (hidden !== "hidden") fail(`the game's tab is ${hidden} behind another`);
  const pausedWhileHidden = await quiet(() => JSON.parse(UTF8ToString(Module._hatchverse_describe_screen())));
  await sleep(HiddenSeconds * 1000);
  const beforeShown = pausedWhileHidden.soft;
  await page.bringToFront();
  await other.close();
  const shown = await waitScreen("shown again", (seen) => !seen.paused, 10000);
  const resumed = await waitQuiet("the resume", () =>
    window.hatchverseLog.find((l) => l.includes("Resumed after")), 10000);
  const awaySeconds = Number(/Resumed after ([\d.]+) s/.exec(resumed)[1]);
  if (!pausedWhileHidden.paused) fail("the game did not pause when its tab was hidden");
  if (awaySeconds < HiddenSeconds - 0.5) fail(`the resume counted ${awaySeconds} s for ${HiddenSeconds} s away`);
  const earnedAway = Number(shown.soft) - Number(beforeShown);
  if (earnedAway > incomePerSecond * 2) {
    fail(`the income ran while hidden: ${earnedAway} earned in ${HiddenSeconds} s at ${incomePerSecond}/s`);
  }
  results.hidden = { awaySeconds, incomePerSecond, earnedAway };

  // A rotation: the canvas follows and the game lays its screen out for it.
  step("a rotation");
  await page.setViewport({ ...Phone, width: Phone.height, height: Phone.width, isLandscape: true });
  const landscape = await waitScreen("the landscape layout", (seen) =>
    seen.canvas[0] > seen.canvas[1] && seen.screen[0] === seen.canvas[0] && seen.screen[1] === seen.canvas[1], 10000);
  await sleep(500);
  await page.screenshot({ path: path.join(outFolder, "landscape.png") });
  results.landscapeFrames = await measureFrames(3);
  const inside = (seen) => seen.units.every(([x, y]) => x >= 0 && y >= 0 && x <= Phone.height && y <= Phone.width);
  if (!inside(await screen())) fail(`a creature is off the landscape screen: ${JSON.stringify(await screen())}`);
  await page.setViewport(Phone);
  const portrait = await waitScreen("the portrait layout again", (seen) =>
    seen.canvas[0] < seen.canvas[1] && seen.screen[0] === seen.canvas[0], 10000);
  results.rotation = { landscape: landscape.canvas, portrait: portrait.canvas };

  // A change just before a reload: an income tick's save, not yet written when the page goes.
  step("a reload just after a change");
  const beforeReload = await waitQuiet("a save waiting to be written", () => {
    if (Module.hatchverseSaves.pending.size === 0) return null;
    return JSON.parse(UTF8ToString(Module._hatchverse_describe_screen())).soft;
  }, 10000);
  await page.reload({ waitUntil: "load" });
  await waitForStartUp("after the reload");
  const afterReload = await waitScreen("the balance after the reload", (seen) => seen.soft !== null);
  if (BigInt(afterReload.soft) < BigInt(beforeReload)) {
    fail(`the change before the reload was lost: ${beforeReload} before it, ${afterReload.soft} after`);
  }
  if ((await screen()).units.length !== 1) fail("the merged creature did not come back after the reload");

  // Offline after the first visit: the service worker keeps the page's files.
  step("offline");
  await waitQuiet("the service worker in control", () => navigator.serviceWorker &&
    navigator.serviceWorker.controller !== null, 30000);
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: "load" });
  await waitForStartUp("offline");
  const offline = await waitScreen("the field offline", (seen) => seen.units.length === 1 && !seen.loading, 30000);
  await page.setOfflineMode(false);
  results.offline = offline.units.length === 1;

  // A Japanese player's first visit: the fonts of the Japanese letters come before the game starts.
  step("a Japanese player");
  await context.close();  // the English player's page stops drawing first
  const japanese = await browser.createBrowserContext();
  const japanesePage = await japanese.newPage();
  await japanesePage.emulate({ userAgent: PhoneUserAgent, viewport: Phone });
  await japanesePage.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, "languages", { get: () => ["ja-JP", "ja"] });
    Object.defineProperty(navigator, "language", { get: () => "ja-JP" });
    window.hatchverseLog = [];
    const keep = (original) => function (...parts) {
      window.hatchverseLog.push(parts.join(" "));
      return original.apply(this, parts);
    };
    console.log = keep(console.log);
    console.warn = keep(console.warn);
  });
  const japaneseRequests = [];
  japanesePage.on("request", (request) => japaneseRequests.push(request.url()));
  await japanesePage.goto(url, { waitUntil: "load" });
  const japaneseLog = await japanesePage.waitForFunction((line) => window.hatchverseLog.some((l) =>
    l.includes(line)) && window.hatchverseLog, { timeout: StartUpTimeoutMs, polling: 100 }, StartUpLine)
    .then((handle) => handle.jsonValue());
  if (!japaneseLog.some((line) => line.includes("Fonts for") && line.includes("downloaded"))) {
    fail(`a Japanese player's page started without the Japanese fonts:\n  ${japaneseLog.slice(-20).join("\n  ")}`);
  }
  if (!laterFiles.every((file) => japaneseRequests.some((address) => address.endsWith(file)))) {
    fail(`a Japanese player's page did not download ${laterFiles.join(", ")}`);
  }
  await sleep(1500);
  await japanesePage.screenshot({ path: path.join(outFolder, "japanese.png") });
  await japanese.close();

  const errors = log.filter((line) => /\[(error|critical)\]|page error|Aborted/.test(line) &&
    !/resolve|time service|no answer|HTTP status|Failed to load resource|net::/.test(line));
  if (errors.length) fail("the page reported errors:\n  " + errors.join("\n  "));

  const f = results.field;
  console.log(`browser test: first visit at 9 Mbit/s and 60 ms: first frame after ${(results.firstFrameMs / 1000).toFixed(2)} s, ` +
    `${results.downloaded} bytes downloaded; ${renderer || "renderer not reported"}`);
  console.log(`browser test: canvas ${results.canvas.join("x")}, ${(likeness.alike * 100).toFixed(2)}% of the pixels as the native build's ` +
    `within ${ChannelRounding} (${(likeness.identical * 100).toFixed(2)}% identical)`);
  console.log(`browser test: privacy accepted, two eggs hatched and merged by touch; on the field ${f.count} frames in 5 s, ` +
    `${f.cost.toFixed(2)} ms per frame (95th percentile ${f.p95.toFixed(2)} ms), ${f.interval.toFixed(2)} ms between frames, ${f.over20} gaps over 20 ms`);
  console.log(`browser test: saves wrote ${Math.round(results.storagePerMinute)} bytes a minute; hidden ${HiddenSeconds} s: ` +
    `paused, resumed after ${results.hidden.awaySeconds} s, ${results.hidden.earnedAway} earned away at ${results.hidden.incomePerSecond}/s`);
  const l = results.landscapeFrames;
  console.log(`browser test: in landscape ${l.count} frames in 3 s, ${l.cost.toFixed(2)} ms per frame ` +
    `(95th percentile ${l.p95.toFixed(2)} ms), ${l.interval.toFixed(2)} ms between frames, ${l.over20} gaps over 20 ms`);
  console.log(`browser test: rotation to ${results.rotation.landscape.join("x")} and back to ${results.rotation.portrait.join("x")} laid out; ` +
    `the change before the reload kept (${beforeReload} -> ${afterReload.soft}); played offline after the first visit`);
  console.log(`browser test: the back key offered no dialog; a Japanese player's page fetched ${laterFiles.join(", ")} ` +
    "before starting, an English player's none");
} catch (error) {
  // What the page showed when it went wrong, to look at.
  for (const open of await browser.pages().catch(() => [])) {
    if (open.url().startsWith(url)) await open.screenshot({ path: path.join(outFolder, "failed.png") }).catch(() => {});
  }
  if (!process.exitCode) {
    console.error("browser test: " + error.message);
    process.exitCode = 1;
  }
} finally {
  await browser.close();
}
