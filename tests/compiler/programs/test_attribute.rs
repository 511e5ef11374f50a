//! The async runner here only checks that it is given an async function.

#[ambimode::test(feature = "is_sync", async(runner, recorder::take))]
async fn written() {
    let one = async { 1 }.await;
    assert_eq!(one, 1);
}

#[ambimode::test(
    "feature = \"is\x5f\u{73}ync\" /* größe */",
    async(
        r#"all(runner, not(r#größe))"#,
        "recorder::take('a, 'b', b'c', 1., 0x1u8, 1e3, c\"d\", \
         br#\"e\"#, r#fn)"
    )
)]
async fn in_strings() {}

macro_rules! with_fragments {
    ($condition:meta, $text:literal, $runner:path) => {
        #[ambimode::test($condition, async($text, $runner))]
        async fn in_fragments() {}
    };
}

with_fragments!(feature = "is_sync", "runner", recorder::take);
